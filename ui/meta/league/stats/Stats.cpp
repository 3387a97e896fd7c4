/*
 * Draws the ranking that the slider selects. `Render` empties the list and requests the leaders;
 * the reply fills the queue `_leaders`, and `MakeNext` turns its front into a row. The `_making`
 * routine spreads that work over frames, and `Enabled` takes it up again if the list was hidden
 * halfway. `_sliderState` keeps the same ranking from being requested twice in a row, and
 * `_requests` sorts out late replies.
 */
#include "ui/meta/league/stats/Stats.h"

#include "engine/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "network/StateManager.h"
#include "ui/kit/lists/RowsInTurn.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Meta {
namespace {

using Engine::ToQt;
using Network::StateManager;

// These overloads let `LeaderOf` serve all three message types. Each fills only its own ranking's
// figures; the others stay at zero.
void ReadFigures(const Proto::League::PowerLeaderboardItemMessage& item, StatsTab::Leader& leader) {
    leader.relative = item.power();
}

void ReadFigures(const Proto::League::ScoreLeaderboardItemMessage& item, StatsTab::Leader& leader) {
    leader.relative = item.scored();
}

void ReadFigures(const Proto::League::MvpLeaderboardItemMessage& item, StatsTab::Leader& leader) {
    leader.medals = {item.gold(), item.silver(), item.bronze()};
}

template <typename Item>
StatsTab::Leader LeaderOf(const Item& item) {
    StatsTab::Leader leader{.position = item.position(),
                            .level = item.level(),
                            .userId = ToQt(item.userid()),
                            .nick = ToQt(item.username()),
                            .team = ToQt(item.teamname()),
                            .region = ToQt(item.teamregion()),
                            .logoUrl = ToQt(item.logourl())};
    ReadFigures(item, leader);
    return leader;
}

} // namespace

void Stats::Created() {
    constexpr int kPower = static_cast<int>(SliderState::Power);
    _page = Engine::FindInParents<SubScreen>(Item())->Item();
    Engine::Find<Engine::Slider>(_page, "Slider")->OnValueChanged.Subscribe(this, [this](double value) {
        Render(qRound(value));
    });
    StateManager::OnTeamScreenLoaded.Subscribe(this, [this] { Render(kPower); });
    // That event stays away when the table cannot be fetched.
    SubScreen::OnSubScreenShow.Subscribe(this, [this](SubScreen* shown) {
        // This steps in only while nothing has been requested, so a page shown again keeps its
        // ranking.
        if (shown->Item() == _page && !_sliderState)
            Render(kPower);
    });
    // A new language rewrites the header alone; the rows stay as they are.
    LocalizationManager::_onLanguageChange.Subscribe(this, &Stats::RenderHeader);
}

void Stats::Render(int value) {
    const auto state = static_cast<SliderState>(value);
    // The new state is stored and compared in one step. The first call gets through for any value,
    // since an empty optional equals none.
    if (std::exchange(_sliderState, state) == state)
        return;
    // The call may not have come from the slider, so its handle is moved to match. It is done
    // without notice because the slider's handler calls `Render`.
    Engine::Find<Engine::Slider>(_page, "Slider")->SetValueWithoutNotify(value);
    // The routine stops first, as its plan was made for the queue and rows that are now cleared.
    _making.Stop();
    _leaders.clear();
    Engine::DestroyChildren(Item());
    Engine::FindInParents<Engine::ScrollView>(Item())->ScrollToTop();
    RenderHeader();
    RequestLeaders();
}

void Stats::RenderHeader() {
    // The order follows `SliderState`, whose value is the index both here and in `_sprRelative`.
    constexpr std::array kTerms{"misc.power", "game.leagueScreen.statsSubScreen.score",
                                "game.leagueScreen.statsSubScreen.medals"};
    // The language may change before the first request, when there is no ranking to name.
    if (!_sliderState)
        return;
    const int index = static_cast<int>(*_sliderState);
    Engine::SetActive(Engine::Find(_page, "Bcg/Header/Medals"), _sliderState == SliderState::Medals);
    Engine::Find<Engine::Label>(_page, "Bcg/Header/Relative/Text")->SetText(Term(kTerms.at(index)));
    Engine::Find<Engine::Picture>(_page, "Bcg/Header/Relative")->SetSource(_sprRelative.value(index));
}

void Stats::RequestLeaders() {
    // Each request takes the next number. If request 2 is sent while 1 is still open, `_requests`
    // is 2 and the reply to 1 is dropped.
    const auto onReply = Engine::Bind(this, [this, request = ++_requests](const auto& reply) {
        if (request == _requests)
            RenderLeaders(reply);
    });
    auto& state = StateManager::Instance();
    switch (*_sliderState) {
    case SliderState::Power:
        return state.GetPowerLeaders(onReply);
    case SliderState::Score:
        return state.GetScoreLeaders(onReply);
    case SliderState::Medals:
        return state.GetMvpLeaders(onReply);
    }
}

template <typename Reply>
void Stats::RenderLeaders(const Reply& reply) {
    _leaders.clear();
    for (const auto& item : reply.players())
        _leaders.push_back(LeaderOf(item));
    // The player's own row goes last if the leaders do not include it: 50 leaders without the
    // player make 51 rows.
    if (reply.has_me() && std::ranges::none_of(_leaders, [this](const auto& leader) { return IsMe(leader); }))
        _leaders.push_back(LeaderOf(reply.me()));
    // An inactive list runs no routine: it is made whole.
    if (!Engine::IsActive(Item())) {
        while (!_leaders.empty())
            MakeNext();
        return;
    }
    RestartRoutine(_making, MakeRows());
}

// An empty queue means that no reply has come or that all its rows are made, so nothing is
// started.
void Stats::Enabled() {
    // A list put away while its rows were being made makes the rest once it is shown again.
    if (!_leaders.empty() && !_making.IsRunning())
        RestartRoutine(_making, MakeRows());
}

Engine::Routine Stats::MakeRows() {
    // Wherever the list stands scrolled, as far down as it can be seen.
    const auto* list = Engine::FindInParents<Engine::ScrollView>(Item());
    // `count` covers only the rows still to be made. `view` is the lower edge of the visible part:
    // an offset of 300 and a viewport 800 high give 1100.
    const RowsInTurn plan{.count = static_cast<int>(_leaders.size()),
                          .view = list->Offset().y() + (list->Viewport() ? list->Viewport()->height() : 0),
                          .spacing = Item()->property("spacing").toDouble(),
                          .perFrame = kRowsPerFrame};
    // The row number passed in is ignored, because the front of the queue is always the next row.
    co_await MakeRowsInTurn(
        plan, [this](int) { return MakeNext(); }, [this] { return !_leaders.empty(); });
}

double Stats::MakeNext() {
    // The queue must not be empty here. The leader leaves it before the row is made, so that the
    // queue holds only those still waiting.
    const StatsTab::Leader leader = std::move(_leaders.front());
    _leaders.pop_front();
    return CreateTab(leader);
}

double Stats::CreateTab(const StatsTab::Leader& leader) {
    auto* row = Engine::Instantiate<StatsTab>(_rowTemplate, Item());
    // `_sliderState` has a value by now, since leaders arrive only after `Render` has stored one.
    row->Render(*_sliderState, leader, IsMe(leader));
    return row->Item()->height();
}

bool Stats::IsMe(const StatsTab::Leader& leader) const {
    return leader.userId == ToQt(StateManager::Instance().GetUserProfile()->userid());
}

} // namespace UI::Meta

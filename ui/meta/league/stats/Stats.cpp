#include "ui/meta/league/stats/Stats.h"

#include "engine/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "network/StateManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Meta {
namespace {

using Engine::ToQt;
using Network::StateManager;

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
        if (shown->Item() == _page && !_sliderState)
            Render(kPower);
    });
    LocalizationManager::_onLanguageChange.Subscribe(this, &Stats::RenderHeader);
}

void Stats::Render(int value) {
    const auto state = static_cast<SliderState>(value);
    if (std::exchange(_sliderState, state) == state)
        return;
    Engine::Find<Engine::Slider>(_page, "Slider")->SetValueWithoutNotify(value);
    Engine::DestroyChildren(Item());
    Engine::FindInParents<Engine::ScrollView>(Item())->ScrollToTop();
    RenderHeader();
    RequestLeaders();
}

void Stats::RenderHeader() {
    constexpr std::array kTerms{"misc.power", "game.leagueScreen.statsSubScreen.score",
                                "game.leagueScreen.statsSubScreen.medals"};
    if (!_sliderState)
        return;
    const int index = static_cast<int>(*_sliderState);
    Engine::SetActive(Engine::Find(_page, "Bcg/Header/Medals"), _sliderState == SliderState::Medals);
    Engine::Find<Engine::Label>(_page, "Bcg/Header/Relative/Text")->SetText(Term(kTerms.at(index)));
    Engine::Find<Engine::Picture>(_page, "Bcg/Header/Relative")->SetSource(_sprRelative.value(index));
}

void Stats::RequestLeaders() {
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
    bool meIncluded = false;
    for (const auto& item : reply.players())
        meIncluded |= CreateTab(LeaderOf(item));
    if (!meIncluded && reply.has_me())
        CreateTab(LeaderOf(reply.me()));
}

bool Stats::CreateTab(const StatsTab::Leader& leader) {
    const bool isMe = leader.userId == ToQt(StateManager::Instance().GetUserProfile()->userid());
    Engine::Instantiate<StatsTab>(_rowTemplate, Item())->Render(*_sliderState, leader, isMe);
    return isMe;
}

} // namespace UI::Meta

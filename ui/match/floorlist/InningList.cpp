#include "ui/match/floorlist/InningList.h"

#include "app/DoubledInningsException.h"
#include "engine/Text.h"
#include "engine/time/GameClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "proto/MessageEquality.h"
#include "ui/kit/lists/RowsInTurn.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/format/Times.h"
#include "ui/match/board/ScoreBoard.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/floorlist/InningButton.h"
#include "ui/match/floorlist/InningTimer.h"
#include "ui/match/floorlist/LiveBonusTab.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/floorlist/OwnTeam.h"

namespace UI::Match {
namespace {

using Network::StateManager;

constexpr int kMostFloors = 15;

std::vector<Network::FloorStatePtr> SortedFloors(const Network::MatchStatePtr& match) {
    std::vector<Network::FloorStatePtr> floors;
    for (const auto& floor : match->floors())
        floors.emplace_back(match, &floor);
    std::ranges::stable_sort(floors, {}, [](const auto& floor) { return floor->floor(); });
    return floors;
}

void CheckForDoubledFloors(const Proto::Match::SubscriptionMatchState& match) {
    if (match.floors_size() > kMostFloors)
        throw Error::DoubledInningsException("There are doubled innings for this match!",
                                             Engine::ToQt(match.matchid()));
}

bool LiesAhead(const std::string& time) {
    const auto instant = Times::Parse(time);
    return instant && SecondsUntil(*instant) > 0;
}

} // namespace

InningList* InningList::Beside(const QQuickItem* sibling) {
    return Engine::Find<InningList>(Engine::NamedParent(sibling), "InningsScrollView/Viewport/Content");
}

void InningList::Created() {
    _iit = Engine::FindOfType<InningInfoTab>();
    _liveBonus = Engine::FindOfType<LiveBonusTab>();
    _scoreBoard = Engine::FindOfType<ScoreBoard>();
    StateManager::OnMatchLoaded.Subscribe(this, &InningList::RenderInnings);
}

void InningList::Enabled() {
    // A list put away while its rows were being made makes the rest once it is shown again, those in view at once.
    if (_pending.empty() || _making.IsRunning())
        return;
    const double spacing = Item()->property("spacing").toDouble();
    double standing = 0;
    for (const QQuickItem* object : std::as_const(_floorObjects))
        standing += object->height() + spacing;
    RestartRoutine(_making, MakeRows(ViewBottom() - standing));
}

void InningList::FirstFrame() {
    if (_floorObjects.isEmpty() && _pending.empty())
        RestartRoutine(_makingAhead, MakeRowsAhead());
}

Engine::Routine InningList::MakeRowsAhead() {
    // As many as the view takes of the lowest rows.
    const double pitch = MatchInningTab::DisabledInningSize.height() + Item()->property("spacing").toDouble();
    for (double filled = 0; filled < ViewBottom() && _ahead.size() < kMostFloors; filled += pitch) {
        co_await Engine::NextFrame();
        _ahead.append(Engine::Instantiate<MatchInningTab>(inningPrefab, Item(), {{"visible", false}}));
    }
}

MatchInningTab* InningList::NewRow() {
    return _ahead.isEmpty() ? Engine::Instantiate<MatchInningTab>(inningPrefab, Item()) : _ahead.takeFirst();
}

void InningList::RenderInnings() {
    // Replacing the row under a finger would swallow the tap.
    if (IsRowPressed()) {
        RestartRoutine(_postponedRender, RenderAfterPress());
        return;
    }
    const Network::MatchStatePtr match = StateManager::Instance().GetCurrentSubscriptionMatchState();
    const auto floors = SortedFloors(match);
    Engine::Log::Info("rendering {0} innings", floors.size());
    // A match that is asked for twice at once arrives twice in one frame; the second would make the same rows again.
    if (_listedInFrame == Engine::GameClock::Frame() && _listedState && Proto::Equals(*_listedState, *match))
        return;
    _listedState = match;
    _listedInFrame = Engine::GameClock::Frame();
    _making.Stop();
    _makingAhead.Stop();

    try {
        CheckForDoubledFloors(*match);
    } catch (const Error::DoubledInningsException&) {
        // They are all listed regardless.
    }
    // A push onto a list that stands whole changes a row or two, and is made at once, so that no row below the view
    // goes missing for a frame.
    const bool pushed = _pending.empty() && _listedMatch == match->matchid();
    _unplaced = DiscardChangedRows(*match);
    auto* list = Engine::FindInParents<Engine::ScrollView>(Item());
    if (std::exchange(_listedMatch, match->matchid()) != match->matchid())
        list->ScrollToTop();

    RenderBeside(floors, *match);
    _pending = Entries(floors);
    _pendingMatch = match;
    _openFloor = !floors.empty() && LiesAhead(floors.back()->end()) && LiesAhead(floors.front()->start())
                     ? floors.back()
                     : nullptr;
    // An inactive list runs no routine: it is made whole.
    if (pushed || !Engine::IsActive(Item())) {
        while (!_pending.empty())
            MakeNext();
        FinishRows();
        return;
    }
    // The rows kept wait out of the column for their place, so that those that stand are always the list's top.
    for (const MatchInningTab* row : _unplaced)
        Engine::SetActive(row->Item(), false);
    RestartRoutine(_making, MakeRows(ViewBottom()));
}

double InningList::ViewBottom() const {
    // Wherever the list stands scrolled.
    const auto* list = Engine::FindInParents<Engine::ScrollView>(Item());
    return list->Offset().y() + (list->Viewport() ? list->Viewport()->height() : 0);
}

void InningList::RenderBeside(const std::vector<Network::FloorStatePtr>& floors,
                              const Proto::Match::SubscriptionMatchState& match) {
    const bool finished = match.status() == Proto::Match::FINISHED;
    const bool overtime = floors.size() > kRegularFloors;
    bool firstFloorListed = false;
    bool lastFloorListed = false;
    // In the order of the floors, as their rows would settle it one after another.
    for (const auto& floor : floors) {
        const auto times = FloorTimes::Of(*floor);
        if (!times)
            continue;
        // A row that announces its floor's result holds the final score back; it does so again once it stands.
        if (times->IsBeingAnnounced())
            _iit->FinalScoreAllowed = false;
        if (floor->floor() == 0) {
            RenderLiveBonus(match, times->start);
            firstFloorListed = true;
        }
        if (floor->floor() >= kRegularFloors - 1) {
            CheckBestPlayersRender(finished && _iit->FinalScoreAllowed);
            lastFloorListed = true;
        }
        if (overtime && !finished)
            _iit->FinalScoreAllowed = true;
    }
    // Without those floors, the bonus and the best players of the match viewed before would stay up.
    if (!firstFloorListed)
        _liveBonus->Render(LiveBonusTab::TabState::Disabled);
    if (!lastFloorListed)
        CheckBestPlayersRender(false);
}

std::deque<InningList::Entry> InningList::Entries(const std::vector<Network::FloorStatePtr>& floors) const {
    std::deque<Entry> entries;
    // Each period's separator stands above its last floor.
    for (int count = static_cast<int>(floors.size()); count > 0; --count) {
        if (_periodSeparatorPrefab && count <= kRegularFloors && _separateEvery != 0 && count % _separateEvery == 0)
            entries.emplace_back(PeriodTitle(count / kFloorsPerPeriod));
        entries.emplace_back(floors[count - 1]);
    }
    if (_periodSeparatorPrefab && floors.size() > kRegularFloors)
        entries.emplace_front(Term("misc.ot"));
    return entries;
}

Engine::Routine InningList::MakeRows(double view) {
    const RowsInTurn plan{.count = static_cast<int>(_pending.size()),
                          .view = view,
                          .spacing = Item()->property("spacing").toDouble(),
                          .perFrame = kRowsPerFrame};
    co_await MakeRowsInTurn(
        plan, [this](int) { return MakeNext(); }, [this] { return !_pending.empty(); });
    FinishRows();
}

double InningList::MakeNext() {
    const Entry entry = std::move(_pending.front());
    _pending.pop_front();
    if (const auto* title = std::get_if<QString>(&entry)) {
        CreatePeriodSeparator(*title);
        return _floorObjects.back()->height();
    }
    const auto& floor = std::get<Network::FloorStatePtr>(entry);
    MatchInningTab* row = AddRow(floor, _pendingMatch, _unplaced);
    if (!row)
        return 0;
    row->Render();
    if (floor == _openFloor)
        row->SetInningUIActive(true);
    if (_pendingMatch->floors_size() > kRegularFloors && _pendingMatch->status() != Proto::Match::FINISHED)
        _iit->FinalScoreAllowed = true;
    return row->Item()->height();
}

void InningList::FinishRows() {
    // Left over when a floor that was doubled no longer is.
    for (const MatchInningTab* row : std::exchange(_unplaced, {}))
        Engine::Destroy(row->Item());
    _pendingMatch = nullptr;
    _openFloor = nullptr;
}

void InningList::CheckBestPlayersRender(bool disabled) {
    if (disabled)
        _liveBonus->Render(LiveBonusTab::TabState::Disabled);
    _scoreBoard->RenderBestPlayers(disabled);
}

int InningList::TopInset() const {
    return Item()->property("topPadding").toInt();
}

void InningList::SetTopInset(int inset) {
    Item()->setProperty("topPadding", inset);
}

bool InningList::IsRowPressed() const {
    return std::ranges::any_of(_floorObjects, [](QQuickItem* object) {
        const auto* button = Engine::TryFind<Engine::Button>(object, "InningButton");
        return button && button->IsPressed();
    });
}

Engine::Routine InningList::RenderAfterPress() {
    while (IsRowPressed())
        co_await Engine::NextFrame();
    RenderInnings();
}

QList<MatchInningTab*> InningList::DiscardChangedRows(const Proto::Match::SubscriptionMatchState& match) {
    QList<MatchInningTab*> unchanged;
    QList<QQuickItem*> objects = std::exchange(_floorObjects, {});
    for (const MatchInningTab* row : std::exchange(_unplaced, {}))
        objects.append(row->Item());
    for (QQuickItem* object : objects) {
        auto* row = Engine::GetComponent<MatchInningTab>(object);
        if (row && row->IsCurrentIn(match)) {
            unchanged.append(row);
            continue;
        }
        // A strip that is cut short never gets to release the score that it holds back.
        if (row && row->IsAnnouncing())
            _iit->FinalScoreAllowed = true;
        Engine::SetActive(object, false);
        Engine::Destroy(object);
    }
    return unchanged;
}

MatchInningTab* InningList::AddRow(const Network::FloorStatePtr& floor, const Network::MatchStatePtr& match,
                                   QList<MatchInningTab*>& unchanged) {
    if (!FloorTimes::Of(*floor)) {
        Engine::Log::Warning("Floor {0} is not listed: its times do not parse", floor->floor());
        return nullptr;
    }
    const auto same = std::ranges::find_if(unchanged, [&](auto* row) { return Proto::Equals(*row->floor, *floor); });
    MatchInningTab* row = same != unchanged.end() ? unchanged.takeAt(same - unchanged.begin()) : NewRow();
    Engine::SetActive(row->Item(), true);
    PutBelowListed(row->Item());
    row->InitFloor(floor, match);
    row->match = match;
    row->Find<InningTimer>("Timer")->match = match;
    auto* button = row->Find<InningButton>("InningButton");
    button->inningId = Engine::ToQt(floor->floorid());
    button->boundSubScreen = inningSubscreen;
    return row;
}

void InningList::RenderLiveBonus(const Proto::Match::SubscriptionMatchState& match, const QDateTime& start) {
    using enum LiveBonusTab::TabState;
    Engine::Log::Info("Start time: {0}", Times::ToText(start));
    const Proto::Match::MatchTeam* ownTeam = OwnTeamIn(match);
    if (ownTeam && StateManager::Instance().CheckLiveBonusAvailable())
        _liveBonus->Render(SecondsUntil(start) < 0 ? Avable : Scheduled, start, ownTeam->liveonetimeenergybonus());
    else
        _liveBonus->Render(Disabled);
}

QString InningList::PeriodTitle(int period) const {
    const QString ordinal = QString::number(period) + LocalizationManager::Instance().getPositionSuffix(period);
    return Term(_separateTitleId, ordinal);
}

void InningList::CreatePeriodSeparator(const QString& text) {
    QQuickItem* separator = Engine::Instantiate(_periodSeparatorPrefab, Item());
    PutBelowListed(separator);
    Engine::Find<Engine::Label>(separator, "Period")->SetText(text);
}

void InningList::PutBelowListed(QQuickItem* object) {
    Engine::SetSiblingIndex(object, _floorObjects.size());
    _floorObjects.append(object);
}

} // namespace UI::Match

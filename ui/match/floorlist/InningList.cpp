#include "ui/match/floorlist/InningList.h"

#include "app/DoubledInningsException.h"
#include "engine/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "proto/MessageEquality.h"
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

void InningList::RenderInnings() {
    // Replacing the row under a finger would swallow the tap.
    if (IsRowPressed()) {
        RestartRoutine(_postponedRender, RenderAfterPress());
        return;
    }

    const Network::MatchStatePtr match = StateManager::Instance().GetCurrentSubscriptionMatchState();
    const auto floors = SortedFloors(match);
    Engine::Log::Info("rendering {0} innings", floors.size());
    try {
        CheckForDoubledFloors(*match);
    } catch (const Error::DoubledInningsException&) {
        // They are all listed regardless.
    }
    QList<MatchInningTab*> unchanged = DiscardChangedRows(*match);
    if (std::exchange(_listedMatch, match->matchid()) != match->matchid())
        Engine::FindInParents<Engine::ScrollView>(Item())->ScrollToTop();

    const bool finished = match->status() == Proto::Match::FINISHED;
    const bool overtime = floors.size() > kRegularFloors;
    bool firstFloorListed = false;
    bool lastFloorListed = false;
    int count = 0;
    for (const auto& floor : floors) {
        MatchInningTab* row = AddRow(floor, match, unchanged);
        ++count;
        if (count <= kRegularFloors && _separateEvery != 0 && count % _separateEvery == 0)
            CreatePeriodSeparator(count / kFloorsPerPeriod);
        if (!row)
            continue;

        if (floor->floor() == 0) {
            RenderLiveBonus(*match, row->Times().start);
            firstFloorListed = true;
        }
        row->Render();
        if (floor->floor() >= kRegularFloors - 1) {
            CheckBestPlayersRender(finished && _iit->FinalScoreAllowed);
            lastFloorListed = true;
        }
        if (floor == floors.back() && LiesAhead(floor->end()) && LiesAhead(floors.front()->start()))
            row->SetInningUIActive(true);
        if (overtime && !finished)
            _iit->FinalScoreAllowed = true;
    }
    // Left over when a floor that was doubled no longer is.
    for (const MatchInningTab* row : unchanged)
        Engine::Destroy(row->Item());
    if (overtime)
        CreatePeriodSeparator(Term("misc.ot"));

    // Without those floors, the bonus and the best players of the match viewed before would stay up.
    if (!firstFloorListed)
        _liveBonus->Render(LiveBonusTab::TabState::Disabled);
    if (!lastFloorListed)
        CheckBestPlayersRender(false);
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
    for (QQuickItem* object : std::exchange(_floorObjects, {})) {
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
    MatchInningTab* row = same != unchanged.end() ? unchanged.takeAt(same - unchanged.begin())
                                                  : Engine::Instantiate<MatchInningTab>(inningPrefab, Item());
    PutOnTop(row->Item());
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

void InningList::CreatePeriodSeparator(int period) {
    if (!_periodSeparatorPrefab)
        return;
    const QString ordinal = QString::number(period) + LocalizationManager::Instance().getPositionSuffix(period);
    CreatePeriodSeparator(Term(_separateTitleId, ordinal));
}

void InningList::CreatePeriodSeparator(const QString& text) {
    if (!_periodSeparatorPrefab)
        return;
    QQuickItem* separator = Engine::Instantiate(_periodSeparatorPrefab, Item());
    PutOnTop(separator);
    Engine::Find<Engine::Label>(separator, "Period")->SetText(text);
}

void InningList::PutOnTop(QQuickItem* object) {
    Engine::SetSiblingIndex(object, 0);
    _floorObjects.append(object);
}

} // namespace UI::Match

/*
 * Guides a new player through three steps: open a match, open a floor, spin. Each step has a
 * marker in the key-value store, and the first step with an empty marker is the open one; Check
 * shows its hint and subscribes to its pointer. A click on the pointer passes the action on to the
 * real control, after which Complete stores the marker and runs Check again. Loaded lists and a
 * changed height move the pointers of the first two steps onto their entries.
 */
#include "ui/match/onboarding/GameHelperItems.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "network/StateManager.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/hub/MatchButton.h"
#include "ui/match/hub/MatchButtonRemote.h"
#include "ui/match/spin/BetControls.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Onboarding {
namespace {

namespace Log = Engine::Log;
using Match::MatchButtonRemote;
using Network::StateManager;
using Platform::Prefs;

// In world units above the target.
constexpr double kTileAlignY = 5;
constexpr double kRowAlignY = -2;

Engine::ScrollView* HomeList(const QString& path) {
    return Engine::FindOfType<ScreenSwitcher>()->homeScreen->Get()->Find<Engine::ScrollView>(path);
}

Engine::ScrollView* MatchList() {
    return HomeList("MatchesSubScreen/MatchesScrollView");
}

/// The objects of a list that carry a `T`, without those that a render has just replaced.
template <class T>
QList<QQuickItem*> Entries(const Engine::ScrollView* list) {
    QList<QQuickItem*> entries;
    for (const T* entry : Engine::FindAllInChildren<T>(list->Content())) {
        if (!Engine::IsBeingDestroyed(entry->Item()))
            entries.append(entry->Item());
    }
    return entries;
}

/// The row on top; the list's rows that are put away, such as those made ahead, show no floor.
QQuickItem* FirstFloorRow() {
    const QList<QQuickItem*> rows = Entries<Match::MatchInningTab>(HomeList("MatchSubScreen/InningsScrollView"));
    const auto listed = std::ranges::find_if(rows, [](const QQuickItem* row) { return Engine::IsActiveSelf(row); });
    return listed != rows.end() ? *listed : nullptr;
}

bool CanBePlayed(QQuickItem* item) {
    using enum MatchButtonRemote::State;
    if (!Engine::Find<Match::MatchButton>(item)->clickable)
        return false;
    const auto* tile = Engine::Find<MatchButtonRemote>(item);
    // For a match under way the state alone does not decide; its start is put to StateManager as
    // well.
    if (tile->actualState == InProgress)
        return StateManager::Instance().CurrentMatchIsPlayable(tile->matchBeginning);
    return tile->actualState == NotStarted || tile->actualState == NotStartedGray || tile->actualState == Play;
}

void ScrollIntoView(QQuickItem* entry) {
    auto* list = Engine::FindInParents<Engine::ScrollView>(entry);
    // Measured in the list's own frame, so 0 and its height are the visible edges: in a list 600
    // high, an entry from 550 to 650 is cut off and gets centred.
    const QRectF area = entry->mapRectToItem(list, entry->boundingRect());
    if (area.top() < 0 || area.bottom() > list->height())
        list->CenterOn(entry);
}

} // namespace

void GameHelperItems::Created() {
    // The order here is the order of play. A marker is also the name of the hint's object, so key
    // and object must be renamed together.
    _steps = {{{1, Network::StoredKeys::kStep1Match, &GameHelperItems::CompleteStep1},
               {2, Network::StoredKeys::kStep2Inning, &GameHelperItems::CompleteStep2},
               {3, Network::StoredKeys::kStep3Spin, &GameHelperItems::CompleteStep3}}};
    StateManager::OnTeamJoined.Subscribe(this, &GameHelperItems::Activate);
    StateManager::OnMatchesLoaded.Subscribe(this, &GameHelperItems::RecalculateOnMatches);
    StateManager::OnMatchLoaded.Subscribe(this, &GameHelperItems::RecalcualteOnInnings);
    SubScreen::OnSubScreenShow.Subscribe(this, [this](const SubScreen* page) {
        _shownPage = page->Name();
        emit shownPageChanged();
        HidePopupsUnderHint();
    });
    // A window of another shape moves the lists' entries, and the pointer with them.
    connect(Item(), &QQuickItem::heightChanged, this, &GameHelperItems::Realign);
}

void GameHelperItems::FirstFrame() {
    HideHints();
    // Without a team the object is switched off, and OnTeamJoined switches it on later.
    if (StateManager::Instance().SignedInPlayerHasTeam())
        Activate();
    else
        Engine::SetActive(Item(), false);
}

void GameHelperItems::Activate() {
    Engine::SetActive(Item(), true);
    SanityCheck();
    Check();
}

void GameHelperItems::Deactivate() {
    if (!Engine::IsActive(Item()))
        return;
    Engine::SetActive(Item(), false);
    Popup::PopupManager::Instance().SetActiveForAllPopups(true);
}

void GameHelperItems::SanityCheck() {
    Log::Info("Match Onboarding - Sanity Check");
    // With a step still open the finished ones are wiped too, so a player who left after step 2
    // starts again at step 1. Complete calls Check and not this, or each finished step would be
    // lost at once.
    if (!FirstOpenStep())
        return;
    for (const Step& step : _steps)
        Prefs().SetString(step.marker, {});
}

void GameHelperItems::Check() {
    Log::Info("Match Onboarding - Checking game helper items");
    // Unsubscribes from the pointers as well, so a repeated Check does not leave a pointer with
    // two subscriptions.
    HideHints();
    const Step* step = FirstOpenStep();
    if (!step) {
        Deactivate();
        return Log::Info("Match Onboarding - All steps completed");
    }
    StateManager::bypassRewardCheck = 1;
    Engine::SetActive(Find(step->marker), true);
    HidePopupsUnderHint();
    Pointer(*step)->OnClick.Subscribe(this, step->complete);
    Log::Info("Match Onboarding - Step {0}", step->number);
}

void GameHelperItems::HidePopupsUnderHint() {
    const Step* step = FirstOpenStep();
    if (!step || !Engine::IsActive(Item()))
        return;
    // Off its page the hint neither shows nor blocks, as after the back key: there the popups are the player's again.
    const bool hintShows = _shownPage == Find(step->marker)->property("page").toString();
    Popup::PopupManager::Instance().SetActiveForAllPopups(!hintShows);
}

void GameHelperItems::HideHints() {
    for (const Step& step : _steps) {
        Engine::SetActive(Find(step.marker), false);
        Pointer(step)->OnClick.Unsubscribe(this);
    }
}

void GameHelperItems::RecalculateOnMatches() {
    const QList<QQuickItem*> tiles = Entries<MatchButtonRemote>(MatchList());
    activeMatchIndex = FindActiveMatchIndex(tiles);
    // FindActiveMatchIndex returns the number of tiles when none can be played, and has then
    // switched the hints off.
    if (activeMatchIndex >= tiles.size())
        return Log::Error("Recalculate error, there aren't any active match!");
    MatchList()->ScrollToTop();
    Log::Info("Match Onboarding - active match index is {0}", activeMatchIndex);
    StartRoutine(ProcessStepAlign(Pointer(_steps[0]), tiles[activeMatchIndex], kTileAlignY));
}

void GameHelperItems::Realign() {
    const Step* step = FirstOpenStep();
    if (!step || !Engine::IsActive(Item()) || !Engine::IsActive(Pointer(*step)))
        return;
    // FirstOpenStep points into _steps, so addresses can be compared. Step 3 follows no list entry
    // and is left where it is.
    if (step == &_steps[0])
        RecalculateOnMatches();
    else if (step == &_steps[1])
        RecalcualteOnInnings();
}

qsizetype GameHelperItems::FindActiveMatchIndex(const QList<QQuickItem*>& tiles) {
    const auto tile = std::ranges::find_if(tiles, CanBePlayed);
    if (tile == tiles.end()) {
        Log::Info("Match Onboarding - Aborting because there is no available match");
        Deactivate();
    }
    return tile - tiles.begin();
}

void GameHelperItems::RecalcualteOnInnings() {
    // With no floor listed the pointer is hidden until a later load finds a row.
    if (QQuickItem* row = FirstFloorRow())
        StartRoutine(ProcessStepAlign(Pointer(_steps[1]), row, kRowAlignY));
    else
        Engine::SetActive(Pointer(_steps[1]), false);
}

Engine::Routine GameHelperItems::ProcessStepAlign(QQuickItem* source, QPointer<QQuickItem> target, double alignY) {
    // A render may destroy the target during this wait, so it is held weakly and tested
    // afterwards.
    co_await Engine::NextFrame();
    if (!target)
        co_return;
    // The order matters: the layout must be settled before measuring, and the scroll moves the
    // target, so the pointer takes its position after that. It is shown last, so it is not seen at
    // its old place.
    Engine::UpdateLayouts();
    ScrollIntoView(target);
    source->setSize(target->size());
    Engine::Find<Engine::RectTransform>(source)->SetWorldPosition(Engine::RectTransform::WorldPositionOf(target) +
                                                                  QPointF(0, alignY));
    Engine::SetActive(source, true);
}

void GameHelperItems::CompleteStep1() {
    // Looked up again by index, since the tiles may have been replaced after the pointer was
    // placed. An index past the end gives null and leaves the step open.
    QQuickItem* tile = Entries<Match::MatchButton>(MatchList()).value(activeMatchIndex);
    if (!tile)
        return;
    Engine::Find<Engine::Button>(tile)->Click();
    Complete(_steps[0]);
}

void GameHelperItems::CompleteStep2() {
    QQuickItem* row = FirstFloorRow();
    if (!row)
        return;
    const auto floorIsOpen = [this] { return _shownPage == QLatin1String("InningSubScreen"); };
    auto* button = Engine::Find<Engine::Button>(row, "InningButton");
    button->Click();
    // The first click on a closed row only unfolds it.
    if (!floorIsOpen())
        button->Click();
    // The OnSubScreenShow subscription updates _shownPage, so the step is finished if the page
    // came up during the clicks; otherwise it stays open and the pointer can be clicked again.
    if (floorIsOpen())
        Complete(_steps[1]);
}

void GameHelperItems::CompleteStep3() {
    Match::BetControls::OnAttack.Raise();
    Complete(_steps[2]);
}

void GameHelperItems::Complete(const Step& step) {
    // Stored before Check, which reads the markers: after step 1 it then finds step 2, otherwise
    // it would show step 1 again.
    Prefs().SetString(step.marker, "true");
    AnalyticsUtil::analyticsEvent(QStringLiteral("completed_match_onboarding_%1").arg(step.number));
    Log::Info("Match Onboarding - Completed step {0}", step.number);
    Check();
}

const GameHelperItems::Step* GameHelperItems::FirstOpenStep() const {
    const auto step =
        std::ranges::find_if(_steps, [](const Step& each) { return Prefs().GetString(each.marker).isEmpty(); });
    // Null means that no marker is empty, so the onboarding is done.
    return step == _steps.end() ? nullptr : &*step;
}

Engine::Button* GameHelperItems::Pointer(const Step& step) const {
    return Find<Engine::Button>(step.marker + "/SpinHelper");
}

} // namespace UI::Onboarding

/*
 * Takes a game from the hub to the live match and its floors, choosing tiles and rows by the state
 * of their components and acting on them through taps. OpenLiveFloor goes through OpenLiveMatch,
 * reads the number of the running floor and leaves the rest to OpenFloor. FloorRow looks its row
 * up anew at each call.
 */
#include "tests/support/MatchSteps.h"

#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/hub/MatchButtonRemote.h"

namespace Testing {
namespace {

using UI::Match::MatchButtonRemote;
using UI::Match::MatchInningTab;

/// The first component of that type that the player can see and that `fits`; null without one.
template <class T>
T* FindShown(const std::function<bool(const T&)>& fits) {
    for (T* candidate : Engine::FindAllOfType<T>()) {
        if (Engine::IsShown(candidate->Item()) && !Engine::IsBeingDestroyed(candidate->Item()) && fits(*candidate))
            return candidate;
    }
    return nullptr;
}

} // namespace

void SkipMatchOnboarding(GameTest& game) {
    // The marks are stored once the client exists but before its first frame; StartGame then goes
    // on with this same client.
    game.Prepare();
    using namespace Network::StoredKeys;
    for (const QString& step : {kStep1Match, kStep2Inning, kStep3Spin})
        Platform::Prefs().SetString(step, "true");
}

void OpenLiveMatch(GameTest& game) {
    MatchButtonRemote* tile = nullptr;
    game.WaitUntil([&] {
        // The assignment is meant: it keeps the very tile that ended the wait, and null lets the
        // wait go on.
        return tile = FindShown<MatchButtonRemote>(
                   [](const auto& candidate) { return candidate.actualState == MatchButtonRemote::State::InProgress; });
    });
    game.ScrollTo(tile);
    game.Tap(tile);
    game.WaitShown("MatchSubScreen/FloorRow");
    game.Step(2);
}

void OpenLiveFloor(GameTest& game) {
    OpenLiveMatch(game);
    const auto* running = FindShown<MatchInningTab>([](const auto& row) { return row.Times().IsRunning(); });
    if (!running)
        throw std::runtime_error("No floor is running");
    OpenFloor(game, running->floor->floor());
}

void OpenFloor(GameTest& game, int floor) {
    // The first tap on a closed row only opens it.
    for (int tap = 0; tap < 2 && game.Shown("MatchSubScreen"); ++tap) {
        // Scrolling runs a frame in which the row may be replaced, so the tap looks it up again.
        game.ScrollTo(FloorRow(floor));
        game.Tap(FloorRow(floor));
    }
    game.WaitShown("InningSubScreen");
    game.Step(4);
}

QQuickItem* FloorRow(int floor) {
    const auto* row = FindShown<MatchInningTab>([floor](const auto& tab) { return tab.floor->floor() == floor; });
    if (!row)
        throw std::runtime_error(fmt::format("Floor {0} has no row", floor));
    return row->Item();
}

} // namespace Testing

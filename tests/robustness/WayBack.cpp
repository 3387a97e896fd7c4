#include "tests/robustness/WayBack.h"

#include "engine/widgets/InputField.h"
#include "tests/robustness/Chance.h"
#include "ui/localization/format/Numbers.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/match/hub/MatchButtonRemote.h"
#include "ui/match/spin/CardAnimator.h"
#include "ui/shell/screens/SubScreen.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

constexpr int kMostMoves = 200;
constexpr double kSecondsPerMove = 1;

/// Gives the id of a match that is about to begin.
QString ProvideMatch(Standin::World& world) {
    if (!world.me.team) {
        world.teams.front().Add(world.me);
        world.account.joinedTeamAt = world.now;
    }
    world.account.energy = 5000;
    world.account.pendingRewards.clear();
    world.scriptedSpins.clear();
    // Later than the joining that the server counts (a team created since the client last joined one) and than the
    // one that the client remembers: either may lie ahead once the clock has been set back.
    const Standin::Instant remembered{std::chrono::seconds(GameTest::State().teamJoinTime.toSecsSinceEpoch())};
    Standin::Instant start = std::max({world.now, world.account.joinedTeamAt, remembered}) + 1s;
    // Its tile is told from the others by its beginning, which a match provided before may share after such a jump.
    while (std::ranges::any_of(world.matches, [start](const Standin::Match& match) { return match.start == start; }))
        start += 1s;
    return Engine::ToQt(world.AddFriendly(start).id);
}

class Player {
public:
    explicit Player(Ordeal& game) : _game(game) {}

    void Move() {
        if (Engine::Runtime::Current().IsQuitting())
            return _game.Restart();
        if (_game.IsInScene("Entry")) {
            // S skips the tutorial, but it also cuts short a loading that waits to reconnect.
            if (!_game.Shown("EntryScene/LoadingScreen"))
                _game.Key(Qt::Key_S);
            return;
        }
        // Only the game scene reopens the streams on a return to the app, so the player leaves and comes back there.
        if (!_resumed && _game.IsInScene("Game"))
            return Resume();
        _controls = ReachableControls();
        if (_game.IsInScene("Registration") && Find("/ContinueButton")) {
            // A number out of its range, which the server may have handed, holds the form back as an empty name does.
            _game.Type("Username", "Kim");
            _game.Type("Number", "10");
            return _game.Tap("ContinueButton");
        }
        // So does a level to join that is not a whole number, which the monkey may have typed or wiped: the team
        // editor's close and save read it first.
        if (const Control* level = Find("EditView/LevelInput")) {
            // The control may be the field's editor within it.
            const auto* field = Engine::FindInParents<Engine::InputField>(level->item.data());
            if (field && !UI::Numbers::ParseInt(field->Text())) {
                Trail::Note("way back: type a level to join");
                _game.Type(level->item.data(), "1");
                return;
            }
        }
        if (const Control* control = Choose()) {
            Trail::Note("way back: tap " + Engine::ToStd(control->path));
            _game.PressOn(*control);
            _game.Release();
        }
    }

private:
    void Resume() {
        Trail::Note("way back: resume");
        _resumed = true;
        _game.Step(3);
        _game.PauseAndResume();
        _game.Step(3);
    }

    const Control* Find(const QString& ending) const {
        const auto found =
            std::ranges::find_if(_controls, [&](const Control& control) { return control.path.endsWith(ending); });
        return found == _controls.end() ? nullptr : &*found;
    }

    /// The first control inside a `T` that `fits`.
    template <class T, class Fits>
    const Control* FindIn(Fits fits) const {
        const auto found = std::ranges::find_if(_controls, [&](const Control& control) {
            const T* owner = Engine::FindInParents<T>(control.item);
            return owner && fits(*owner);
        });
        return found == _controls.end() ? nullptr : &*found;
    }

    const Control* Choose() {
        for (const char* dismissal : {"/No", "/CancelButton", "/CloseButton", "/OK"}) {
            if (const Control* control = Find(dismissal))
                return control;
        }
        const Control* home = Find("BottomBar/HomeButton");
        // Whatever covers the bar (a reward, a minigame, a hint, a list of options) yields to some tap on it.
        if (!home)
            return _controls.empty() ? nullptr : &_controls[_chance.Below(_controls.size())];
        if (_match.isEmpty()) {
            _match = _game.Server().WithWorld(ProvideMatch);
            return Find("BottomBar/ShopButton");
        }
        const Control* next = NextOnTheWay();
        return next ? next : home;
    }

    const Control* NextOnTheWay() {
        using namespace UI::Match;
        const Network::StateManager& state = GameTest::State();
        if (state.CurrentViewedMatch == _match) {
            const auto isLast = [](const MatchInningTab& row) {
                return row.floor->floor() == Standin::Match::kRegularFloors - 1;
            };
            if (const Control* row = FindIn<MatchInningTab>(isLast))
                return row;
            if (_game.Shown("InningSubScreen") && state.CurrentViewedInning.startsWith(_match + '-')) {
                if (const Control* attack = Find("/AttackButton"))
                    return attack;
                return _controls.empty() ? nullptr : &_controls[_chance.Below(_controls.size())];
            }
        }
        const auto start = _game.Server().WithWorld(
            [this](Standin::World& world) { return world.MatchById(Engine::ToStd(_match)).start; });
        return FindIn<MatchButtonRemote>([start](const MatchButtonRemote& tile) {
            return tile.matchBeginning.toSecsSinceEpoch() == start.time_since_epoch().count();
        });
    }

    Ordeal& _game;
    Chance _chance{1};
    std::vector<Control> _controls;
    QString _match;
    bool _resumed = false;
};

} // namespace

bool GetBackToSpinning(Ordeal& game) {
    QObject listener;
    bool answered = false;
    bool shown = false;
    Network::StateManager::OnSpinResponseReceived.Subscribe(&listener, [&] { answered = true; });
    UI::Match::CardAnimator::OnAnimationComplete.Subscribe(&listener, [&] { shown = answered; });

    Player player(game);
    for (int move = 0; move < kMostMoves && !shown; ++move) {
        player.Move();
        game.FastForward(kSecondsPerMove);
    }
    return shown;
}

} // namespace Testing

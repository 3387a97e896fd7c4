#include "bench/Spinning.h"

#include "engine/widgets/Button.h"
#include "tests/support/MatchSteps.h"
#include "ui/match/spin/BetControls.h"
#include "ui/match/spin/CardAnimator.h"

namespace Bench {

using namespace std::chrono_literals;

Spinning::Spinning(Testing::Ordeal& game, FrameMeter& meter) : _game(game), _meter(meter) {
    constexpr int kEnergy = 100'000'000;
    game.Server().WithWorld([](Standin::World& world) {
        world.account.energy = kEnergy;
        world.account.rechargeSeconds = 24 * 60 * 60;
        for (Standin::Floor& floor : world.MyMatch().floors)
            floor.end += floor.Decided() ? 0h : 24h;
    });
    UI::Match::CardAnimator::OnAnimationComplete.Subscribe(&_listener, [this] { ++completions; });
    Testing::SkipMatchOnboarding(game);
    game.StartGame();
    Testing::OpenLiveFloor(game);
    game.FastForward(3);
}

void Spinning::StartAutoSpin() {
    _game.Press("AttackButton");
    _game.Wait(0.6);
    _game.Release();
}

void Spinning::StopAutoSpin() {
    if (auto* controls = Engine::FindOfType<UI::Match::BetControls>())
        controls->AutoAttackOff();
}

void Spinning::Spin(int spins, double seconds) {
    constexpr int kFramesWithoutSpinToRestart = 40;
    constexpr int kFramesPerSpinAtMost = 200;
    const int target = completions + spins;
    int lastCompletions = completions;
    int idleFrames = 0;
    for (int frame = 0; completions < target; ++frame) {
        if (frame > spins * kFramesPerSpinAtMost)
            throw std::runtime_error(fmt::format("Auto-spin stalled after {0} spins.", spins - (target - completions)));
        _game.StepBy(seconds);
        QQuickItem* answer = nullptr;
        _meter.Exclude([&] {
            answer = PopupAnswer();
            idleFrames = completions == lastCompletions ? idleFrames + 1 : 0;
            lastCompletions = completions;
        });
        if (answer)
            _game.Tap(answer);
        if (idleFrames > kFramesWithoutSpinToRestart && _game.Shown("AttackButton")) {
            idleFrames = 0;
            try {
                StartAutoSpin();
            } catch (const std::runtime_error&) {
                // Something has come up over the button; the press plays it, and the next frames answer it.
                _game.Release();
            }
        }
    }
}

void Spinning::Calm() {
    constexpr int kQuietFrames = 60;
    constexpr int kMostFrames = 3000;
    StopAutoSpin();
    for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame, ++quiet) {
        if (frame > kMostFrames)
            throw std::runtime_error("The floor never came to rest.");
        _game.Step();
        if (QQuickItem* answer = PopupAnswer()) {
            _game.Tap(answer);
            quiet = 0;
        }
    }
}

QQuickItem* Spinning::PopupAnswer() const {
    if (auto* claim = Engine::FindInChildren<Engine::Button>(_game.Get("PopupLayer")); claim && _game.Shown(claim))
        return claim;
    for (const char* choice : {"Shoot 2", "Card 2"}) {
        if (_game.Shown(choice))
            return _game.Get(choice);
    }
    return nullptr;
}

} // namespace Bench

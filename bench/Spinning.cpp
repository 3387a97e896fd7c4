#include "bench/Spinning.h"

#include "tests/robustness/Controls.h"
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
    // Finding the button is the measurement's work; the press and its frames are the game's.
    QQuickItem* button = nullptr;
    _meter.Exclude([&] { button = _game.Get("AttackButton"); });
    _game.Press(button);
    _game.Wait(0.6);
    _game.Release();
}

void Spinning::StopAutoSpin() {
    // As a player does: a tap stops auto-spin.
    auto* controls = Engine::FindOfType<UI::Match::BetControls>();
    if (controls && controls->IsAutoAttackOn() && _game.Shown("AttackButton")) {
        _game.PressAt(Testing::PointOn(_game.Get("AttackButton")));
        _game.Release();
    }
}

void Spinning::Spin(int spins, double seconds) {
    constexpr int kFramesWithoutSpinToRestart = 40;
    constexpr int kFramesPerSpinAtMost = 200;
    const int target = completions + spins;
    int lastCompletions = completions;
    int idleFrames = 0;
    for (int frame = 0; completions < target; ++frame) {
        if (frame > spins * kFramesPerSpinAtMost)
            throw std::runtime_error(
                fmt::format("Auto-spin stalled after {0} spins; {1}", spins - (target - completions), OnScreen()));
        _game.StepBy(seconds);
        QQuickItem* answer = nullptr;
        _meter.Exclude([&] {
            answer = PopupAnswer();
            idleFrames = completions == lastCompletions ? idleFrames + 1 : 0;
            lastCompletions = completions;
        });
        if (answer)
            Answer(answer);
        // A spin outlasts the wait, so the wait alone does not tell that auto-spin has ended: a press while it runs
        // would stop it, and the hold start it again, in every spin.
        bool restart = false;
        _meter.Exclude([&] {
            const auto* controls = Engine::TryFindOfType<UI::Match::BetControls>();
            restart = idleFrames > kFramesWithoutSpinToRestart && !(controls && controls->IsAutoAttackOn()) &&
                      _game.Shown("AttackButton");
        });
        if (restart) {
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
    // Long enough for the last reveal and what it pays to end.
    constexpr int kQuietFrames = 24;
    constexpr double kFrameSeconds = 0.25;
    constexpr int kMostFrames = 2000;
    StopAutoSpin();
    for (int frame = 0, quiet = 0; quiet < kQuietFrames; ++frame, ++quiet) {
        if (frame > kMostFrames)
            throw std::runtime_error("The floor never came to rest; " + OnScreen());
        _game.StepBy(kFrameSeconds);
        if (QQuickItem* answer = PopupAnswer()) {
            Answer(answer);
            quiet = 0;
        }
    }
}

QQuickItem* Spinning::PopupAnswer() const {
    // A popup's button first, then a minigame's choice, of what the player can press now. Finding what can be
    // pressed is slow, so it waits until something has come up.
    const QList<QQuickItem*> popups = _game.Get("PopupLayer")->childItems();
    const bool popupShown = std::ranges::any_of(popups, [](const QQuickItem* popup) { return Engine::IsShown(popup); });
    if (!popupShown && !_game.Shown("Shoot 2") && !_game.Shown("Card 2"))
        return nullptr;
    const std::vector<Testing::Control> controls = Testing::ReachableControls();
    // The innermost match: a popup's button, not the popup that blocks the presses around it.
    for (const char* wanted : {"PopupLayer/", "/Shoot 2", "/Card 2"}) {
        const Testing::Control* innermost = nullptr;
        for (const Testing::Control& control : controls) {
            if (control.item && control.path.contains(QLatin1String(wanted)) &&
                (!innermost || control.path.size() > innermost->path.size()))
                innermost = &control;
        }
        if (innermost)
            return innermost->item;
    }
    return nullptr;
}

std::string Spinning::OnScreen() {
    std::string paths = "what can be pressed:";
    for (const Testing::Control& control : Testing::ReachableControls())
        paths += "\n  " + control.path.toStdString();
    return paths;
}

void Spinning::Answer(QQuickItem* answer) {
    _game.PressAt(Testing::PointOn(answer));
    _game.Release();
}

} // namespace Bench

/*
 * Ties snow and an ice overlay to auto-spin: the subscription made in Created calls Freeze when it
 * goes on and Thaw when it goes off. Freeze starts two snowfalls and shows the overlay; Thaw plays
 * the closing animations and removes both effects on timers. They share the snow pointers, where
 * null means that no snow is falling, and the tween that hides the overlay.
 */
#include "ui/match/spin/bets/BetControlsDrovaline.h"

#include "engine/geometry/RectTransform.h"
#include "engine/motion/Animator.h"

namespace UI::Match {
namespace {

constexpr QPointF kSnowPosition(-236, 201);
constexpr double kThawSeconds = 2.5;
constexpr double kSnowSettleSeconds = 5;

} // namespace

void BetControlsDrovaline::Created() {
    BetControls::Created();
    AutoAttackChange.Subscribe(this, [this](bool on, bool) { on ? Freeze() : Thaw(); });
}

void BetControlsDrovaline::Freeze() {
    // Auto-spin may be switched on twice in a row; a second snowfall would never be stopped.
    if (_snow01)
        return;
    _snow01 = StartSnow(_snowTemplate01);
    _snow02 = StartSnow(_snowTemplate02);
    // A thaw begun less than 2.5 seconds ago would otherwise hide the overlay in the middle of the
    // new freeze.
    _thawing.Kill();
    Engine::SetActive(_snowFreeze, true);
    Engine::Find<Engine::Animator>(_snowFreeze)->Play("freezeAnim");
}

void BetControlsDrovaline::Thaw() {
    Engine::Find<Engine::Animator>(_snowFreeze)->Play("freezeAnimStop");
    // A tween, not a routine: the end of a floor deactivates the controls.
    _thawing.Kill();
    _thawing = Engine::Tweens::Run(
        this, {.seconds = kThawSeconds, .onComplete = [this] { Engine::SetActive(_snowFreeze, false); }},
        [](double) {});

    // Clearing the pointers lets Freeze start fresh snow while the old items settle for 5 seconds.
    // A thaw without a freeze before it finds both null and skips them.
    for (QQuickItem* snow : {std::exchange(_snow01, nullptr).data(), std::exchange(_snow02, nullptr).data()}) {
        if (!snow)
            continue;
        Engine::Find<Engine::Animator>(snow)->Play("snowOff");
        Engine::Destroy(snow, kSnowSettleSeconds);
    }
}

QQuickItem* BetControlsDrovaline::StartSnow(QQmlComponent* snowTemplate) const {
    QQuickItem* snow = Engine::Instantiate(snowTemplate, _snowHolder);
    Engine::Find<Engine::RectTransform>(snow)->SetAnchoredPosition(kSnowPosition);
    Engine::Find<Engine::Animator>(snow)->Play("snowOn");
    return snow;
}

} // namespace UI::Match

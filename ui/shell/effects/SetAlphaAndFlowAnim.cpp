/*
 * Runs a stepped animation of opacity, position and scale. StartAnim notes the resting place and
 * starts the Animator routine, which sets the alpha and calls Displace at each step. A start on an
 * inactive object stays pending until Enabled picks it up.
 */
#include "ui/shell/effects/SetAlphaAndFlowAnim.h"

#include "engine/geometry/RectTransform.h"

#include <cmath>
#include <numbers>

namespace UI {

void SetAlphaAndFlowAnim::Enabled() {
    if (_animationPending)
        StartAnim();
}

void SetAlphaAndFlowAnim::StartAnim() {
    // Stays set until the run ends or is stopped, so a run that is still unfinished when the
    // object is enabled again starts over.
    _animationPending = true;
    if (!Engine::IsActive(Item()))
        return;
    // A run that was cut short must not leave its displacement as the new resting place.
    if (std::exchange(animating, true))
        Displace(0);
    const bool moves = Xaddition != 0 || Yaddition != 0 || ScaleAddtion != 0;
    _rt = moves ? Find<Engine::RectTransform>() : nullptr;
    if (_rt) {
        _startPos = _rt->AnchoredPosition();
        _startScale = _rt->Scale();
    }
    RestartRoutine(_run, Animator());
}

void SetAlphaAndFlowAnim::StopAnim() {
    _run.Stop();
    animating = _animationPending = false;
}

Engine::Routine SetAlphaAndFlowAnim::Animator() {
    constexpr double kRoundingSlack = 1e-6;
    const double stepSeconds = 1 / animFPS;
    double progress = 0;
    // With 1.5 seconds at 10 steps a second, progress goes from 1/15 to 1 in 15 steps. The slack
    // prevents an extra step when rounding leaves the last one just below 1.
    for (int step = 1; progress < 1 - kRoundingSlack; ++step) {
        progress = std::min(1.0, step * stepSeconds / animTime);
        const double angle = progress * std::numbers::pi / 2;
        SetAlphaForAllChildren(Item(), std::lerp(StartAlpha, FinalAlpha, std::sin(angle)));
        // The cosine falls to 0, so the object ends at its resting place; the sine rises to 1, so
        // it ends fully displaced.
        Displace(additionOnly ? std::sin(angle) : std::cos(angle));
        co_await Engine::Seconds(stepSeconds);
    }
    animating = _animationPending = false;
    // Calls a copy, so the callback may replace the member while it runs.
    if (const auto callback = onAnimationEnd)
        callback();
}

void SetAlphaAndFlowAnim::Displace(double share) {
    if (!_rt)
        return;
    _rt->SetAnchoredPosition(_startPos - QPointF(Xaddition, Yaddition) * share);
    _rt->SetScale(_startScale + QPointF(ScaleAddtion, ScaleAddtion) * share);
}

} // namespace UI

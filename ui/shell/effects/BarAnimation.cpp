/*
 * Eases the shown value towards a target along a quarter sine wave, fast at first and slow at the
 * end. ShowProgress only records the start and the target, and EveryFrame then moves the value and
 * redraws the bar until the two are equal.
 */
#include "ui/shell/effects/BarAnimation.h"

#include "engine/widgets/Picture.h"

#include <cmath>
#include <numbers>

namespace UI {
namespace {

constexpr double kFull = 100;
constexpr double kNormalSpeed = 100;
/// A bar that is restarted in every frame would otherwise approach its target for ever.
constexpr double kCloseEnough = 0.001;

} // namespace

void BarAnimation::Created() {
    WantEveryFrame();
    AnimateProgress();
}

void BarAnimation::ShowProgress(double progress) {
    _countingP = 0;
    _beginProgress = _actualProgress;
    _progress = progress;
}

void BarAnimation::EveryFrame() {
    if (_actualProgress == _progress)
        return;
    // The angle in radians. At speed 100 it grows by 1 a second, so a full easing takes about 1.57
    // seconds; speed 200 halves that.
    _countingP += Engine::GameClock::DeltaTime() * _speed / kNormalSpeed;
    _actualProgress = std::lerp(_beginProgress, _progress, std::sin(_countingP));
    // Past a quarter turn the sine would fall and pull the bar back, so the value snaps to the
    // target, which also lets the equality test above end the work.
    if (_countingP > std::numbers::pi / 2 || std::abs(_progress - _actualProgress) < kCloseEnough) {
        _countingP = 0;
        _actualProgress = _progress;
    }
    AnimateProgress();
}

void BarAnimation::AnimateProgress() {
    const double share = std::clamp(_actualProgress / kFull, 0.0, 1.0);
    if (!_barStart && !_barEnd)
        return Engine::Find<Engine::Picture>(_barMiddle)->SetFillAmount(share);
    ActiveParts(share == 0 ? BarStates::Empty : share < 1 ? BarStates::Filling : BarStates::Full);
    _barMiddle->setWidth(_maxBarWidth * share);
}

void BarAnimation::ActiveParts(BarStates state) {
    Engine::SetActive(_barStart, state != BarStates::Empty);
    Engine::SetActive(_barMiddle, state != BarStates::Empty);
    Engine::SetActive(_barEnd, state == BarStates::Full);
}

} // namespace UI

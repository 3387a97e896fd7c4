/*
 * Blends from one colour to the next in each frame and steps the phase when a blend is complete.
 * An item without a colour property is reported on the first frame and gets no frame updates.
 */
#include "ui/shell/effects/scenery/GradientColorChanger.h"

#include <array>
#include <cmath>

namespace UI {
namespace {

constexpr const char* kColor = "color";

QColor Blend(const QColor& from, const QColor& to, float share) {
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share), std::lerp(from.alphaF(), to.alphaF(), share));
}

} // namespace

void GradientColorChanger::FirstFrame() {
    if (!Item()->property(kColor).isValid())
        return Engine::Log::Error("{0} has no colour to change.", Engine::PathOf(Item()));
    WantEveryFrame();
}

void GradientColorChanger::EveryFrame() {
    const std::array colors{_color1, _color2, _color3};
    // Wraps around, so the third colour blends back into the first. At a speed of 1 the whole
    // cycle takes about three seconds.
    const std::size_t next = (_currentColorPhase + 1) % colors.size();
    Item()->setProperty(kColor, Blend(colors[_currentColorPhase], colors[next], float(std::clamp(_blend, 0.0, 1.0))));
    _blend += Engine::GameClock::DeltaTime() * _transitionSpeed;
    if (_blend >= 1) {
        // What goes beyond 1 is dropped, so a long frame moves on by one colour at most.
        _blend = 0;
        _currentColorPhase = next;
    }
}

} // namespace UI

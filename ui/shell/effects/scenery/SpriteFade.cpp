/*
 * Runs the fade and the rotation as separate routines. The fade ends by itself after its time,
 * while the rotation goes on without an end of its own.
 */
#include "ui/shell/effects/scenery/SpriteFade.h"

#include "engine/geometry/RectTransform.h"

#include <QtMath>

namespace UI {

void SpriteFade::FirstFrame() {
    StartRoutine(Fade());
    if (_rotateObject || _rotateObjectOnY)
        StartRotation();
}

Engine::Routine SpriteFade::Fade() {
    double elapsed = 0;
    while (elapsed < _fadeTime) {
        ShowFade(elapsed / _fadeTime);
        elapsed += Engine::GameClock::DeltaTime();
        co_await Engine::NextFrame();
    }
    // The loop ends without showing exactly 1, so the final state is set here. With a fade time of
    // 0 this is the only step.
    ShowFade(1);
}

void SpriteFade::ShowFade(double progress) {
    for (QQuickItem* sprite : _spriteRenderers.Items())
        sprite->setOpacity(_fadeIn ? progress : 1 - progress);
}

Engine::Routine SpriteFade::Rotate() {
    while (true) {
        const double degrees = _rotationSpeed * Engine::GameClock::DeltaTime();
        if (_rotateObject)
            Item()->setRotation(Item()->rotation() - degrees);
        if (_rotateObjectOnY) {
            _angleOnY += degrees;
            // The cosine imitates a turn in depth: full width at 0 degrees, none at 90 and
            // mirrored at 180.
            Find<Engine::RectTransform>()->SetScaleX(std::cos(qDegreesToRadians(_angleOnY)));
        }
        co_await Engine::NextFrame();
    }
}

} // namespace UI

/*
 * Stores the resting position and scale on a press, lets a routine hold the button displaced, and
 * restores both on release.
 */
#include "ui/shell/effects/PressedButton.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/PointerArea.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI {

void PressedButton::Created() {
    auto* area = Find<Engine::PointerArea>();
    area->OnPointerDown.Subscribe(this, &PressedButton::OnPointerDown);
    area->OnPointerUp.Subscribe(this, &PressedButton::OnPointerUp);
}

void PressedButton::OnPointerDown() {
    _originalPosition = Moved()->position();
    _originalScale = Moved()->scale();
    StopAllRoutines();
    StartRoutine(HoldDown());
    PlayMenuSound();
}

void PressedButton::OnPointerUp() {
    // The routine must end before the restore, or its next step would push the button down again.
    StopAllRoutines();
    Moved()->setPosition(_originalPosition);
    Moved()->setScale(_originalScale);
}

Engine::Routine PressedButton::HoldDown() {
    // Item coordinates grow downwards, so the default movement of -0.3 gives a positive y and a
    // push down.
    const QPointF push(0, -_buttonMovementY * Engine::RectTransform::kUnitsPerWorldUnit);
    while (true) {
        // Written from the stored values in each frame, so the push does not add up.
        Moved()->setPosition(_originalPosition + push);
        Moved()->setScale(_originalScale + _buttonScaleChange);
        co_await Engine::NextFrame();
    }
}

} // namespace UI

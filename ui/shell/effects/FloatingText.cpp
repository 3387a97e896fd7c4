/*
 * Moves the item up and lowers its label's alpha in step with its age, then destroys the item.
 */
#include "ui/shell/effects/FloatingText.h"

#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Label.h"

namespace UI {

void FloatingText::Created() {
    _startTime = Engine::GameClock::Time();
    WantEveryFrame();
}

void FloatingText::EveryFrame() {
    const double rise = _floatSpeed * Engine::GameClock::DeltaTime() * Engine::RectTransform::kUnitsPerWorldUnit;
    Item()->setY(Item()->y() - rise);
    const double age = Engine::GameClock::Time() - _startTime;
    // With a duration of 2, an age of 0.5 gives an alpha of 0.75. A duration of 0 goes straight to
    // the destruction, without a division by zero.
    if (age < _fadeDuration)
        Find<Engine::Label>()->SetAlpha(1 - age / _fadeDuration);
    else
        Engine::Destroy(Item());
}

} // namespace UI

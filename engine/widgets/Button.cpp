/*
 * Starts a one-shot animation on a press and raises `OnLongPress` if it runs to its end.
 */
#include "engine/widgets/Button.h"

#include "engine/Guard.h"

#include <QVariantAnimation>

namespace Engine {

void Button::mousePressEvent(QMouseEvent* event) {
    PointerArea::mousePressEvent(event);
    if (!IsPressed())
        return;
    // An animation, because the game clock drives those.
    auto* hold = new QVariantAnimation(this);
    hold->setDuration(qRound(_longPressSeconds * 1000));
    // Stopping early emits no `finished`, so a release in time raises nothing; the animation
    // deletes itself either way.
    connect(this, &PointerArea::pressedChanged, hold, &QAbstractAnimation::stop);
    connect(hold, &QAbstractAnimation::finished, this, [this] { Guard([this] { OnLongPress.Raise(); }); });
    hold->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Clicks, and pushes its button or the button's parent down for as long as it is held.
class PressedButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// In world units, upwards.
    Q_PROPERTY(double buttonMovementY MEMBER _buttonMovementY)
    Q_PROPERTY(double buttonScaleChange MEMBER _buttonScaleChange)
    Q_PROPERTY(bool parentMovement MEMBER _parentMovement)

private:
    void Created() override;

    QQuickItem* Moved() const { return _parentMovement ? Item()->parentItem() : Item(); }
    void OnPointerDown();
    void OnPointerUp();
    Engine::Routine HoldDown();

    double _buttonMovementY = -0.3;
    double _buttonScaleChange = -0.02;
    bool _parentMovement = false;
    QPointF _originalPosition;
    double _originalScale = 1;
};

} // namespace UI

#pragma once

#include "engine/scene/Component.h"
#include "ui/shell/effects/scenery/ObjectList.h"

namespace UI {

/// From its first frame, fades the listed sprites in or out and spins its own object.
class SpriteFade : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> spriteRenderers READ SpriteRenderers)
    Q_PROPERTY(double fadeTime MEMBER _fadeTime)
    Q_PROPERTY(bool fadeIn MEMBER _fadeIn)
    Q_PROPERTY(bool rotateObject MEMBER _rotateObject)
    /// Turning about the upright axis needs a `RectTransform`.
    Q_PROPERTY(bool rotateObjectOnY MEMBER _rotateObjectOnY)
    /// In degrees per second, anticlockwise.
    Q_PROPERTY(double rotationSpeed MEMBER _rotationSpeed)

public:
    /// Each call adds the rotation once more.
    void StartRotation() { StartRoutine(Rotate()); }

private:
    void FirstFrame() override;

    QQmlListProperty<QQuickItem> SpriteRenderers() { return _spriteRenderers.Property(this); }
    Engine::Routine Fade();
    Engine::Routine Rotate();
    void ShowFade(double progress);

    ObjectList _spriteRenderers;
    double _fadeTime = 2;
    bool _fadeIn = true;
    bool _rotateObject = true;
    bool _rotateObjectOnY = false;
    double _rotationSpeed = 45;
    double _angleOnY = 0;
};

} // namespace UI

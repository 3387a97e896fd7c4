#pragma once

#include "engine/geometry/RectTransform.h"
#include "ui/shell/effects/scenery/ObjectList.h"

namespace UI {

/// Shows objects only while the target is not above a height, in world units from the middle of the canvas.
class ThresholdController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> objectsToToggle READ ObjectsToToggle)
    Q_PROPERTY(double yThreshold MEMBER _yThreshold)
    Q_PROPERTY(QQuickItem* target MEMBER _target)

private:
    void Created() override { WantEveryFrame(); }
    void EveryFrame() override {
        _objectsToToggle.SetActive(Engine::RectTransform::WorldPositionOf(_target).y() <= _yThreshold);
    }

    QQmlListProperty<QQuickItem> ObjectsToToggle() { return _objectsToToggle.Property(this); }

    ObjectList _objectsToToggle;
    double _yThreshold = 0;
    QQuickItem* _target = nullptr;
};

} // namespace UI

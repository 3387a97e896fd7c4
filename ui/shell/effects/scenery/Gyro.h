#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Drifts its object sideways as the device turns. The object must not be anchored horizontally.
class Gyro : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// World units per frame, for a turn of one radian a second.
    Q_PROPERTY(double shiftModifier MEMBER _shiftModifier)

private:
    void FirstFrame() override;
    void EveryFrame() override;

    double _shiftModifier = 1;
};

} // namespace UI

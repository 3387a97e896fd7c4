#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Lets its label rise and fade from its creation on, and then destroys it. The label must not be anchored vertically.
class FloatingText : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// In world units per second.
    Q_PROPERTY(double floatSpeed MEMBER _floatSpeed)
    Q_PROPERTY(double fadeDuration MEMBER _fadeDuration)

private:
    void Created() override;
    void EveryFrame() override;

    double _floatSpeed = 1;
    double _fadeDuration = 2;
    double _startTime = 0;
};

} // namespace UI

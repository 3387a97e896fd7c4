#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Tells, once per press and with a short vibration, that its button has been held.
class LongPressEventTrigger : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double durationThreshold MEMBER durationThreshold)

public:
    double durationThreshold = 0.5;
    Engine::Event<> onLongPress;

private:
    void Created() override;
    void EveryFrame() override;

    double _timePressStarted = 0;
};

} // namespace UI

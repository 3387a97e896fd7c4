#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Passes a timeline's signal on as `received`, unless it is switched off.
class SignalReceiver : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Receive() {
        if (IsActiveAndEnabled())
            emit received();
    }

signals:
    void received();
};

} // namespace UI

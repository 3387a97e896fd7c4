#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Asks for the developer screen at every tenth tap on its button.
class DevScreenTrigger : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Engine::Event<> OnDevScreenTrigger;

private:
    void Created() override;
    void CountTap();

    int _clicks = 0;
};

} // namespace UI

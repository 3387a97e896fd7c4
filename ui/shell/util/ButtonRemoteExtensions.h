#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"

namespace UI {

/// Lets a template press the button that carries it.
class ButtonRemoteExtensions : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void invokeOnClick() {
        if (auto* button = TryFind<Engine::Button>())
            Engine::Guard([button] { button->Click(); });
    }
};

} // namespace UI

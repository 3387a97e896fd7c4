#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows the local store's open purchase on the child "Sheet", and passes the player's answer back.
class TestPurchaseSheet : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void Created() override;

private:
    void Render();
};

} // namespace UI

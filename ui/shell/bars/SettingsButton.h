#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Makes its button open the settings.
class SettingsButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
};

} // namespace UI

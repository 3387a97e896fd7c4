#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Opens a tapped link of its label in the browser.
class OpenHyperlinks : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
};

} // namespace UI

#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows a country's square flag on the child "Flag". It stands in `SquareFlagView`.
class SquareFlagController : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Render(const QString& code);
};

} // namespace UI

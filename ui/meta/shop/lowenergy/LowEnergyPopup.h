#pragma once

#include "engine/geometry/CanvasGroup.h"

namespace UI::Meta {

/// The floor screen's offers for a player who has run out of energy.
class LowEnergyPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Close() { Find<Engine::CanvasGroup>()->Hide(); }
};

} // namespace UI::Meta

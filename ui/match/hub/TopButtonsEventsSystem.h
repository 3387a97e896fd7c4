#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// Marks the row of buttons above the match list.
class TopButtonsEventsSystem : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the free live spin is on, and its button is therefore in the row.
    Q_PROPERTY(bool freeSpinEnabled READ IsFreeSpinEnabled CONSTANT)

public:
    static bool IsFreeSpinEnabled();
};

} // namespace UI::Match

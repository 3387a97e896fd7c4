#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// Picks the zone of its object, "Line 1" to "Line 3", as soon as that is pressed. The object is a pointer area whose
/// containment mask is the zone's picture, so only the drawn shape counts.
class OnZoneClick : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void Created() override;
};

} // namespace UI::Match

#pragma once

#include "engine/scene/Component.h"

namespace UI::Match {

/// Marks a match button that animates by itself. It has no behaviour.
class ButtonAnimator : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace UI::Match

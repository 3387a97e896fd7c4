#pragma once

#include "engine/scene/Component.h"

namespace UI::Popup {

/// Marks a popup's root.
class CustomPopup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool withoutBackground MEMBER withoutBackground)

public:
    /// No dim while this popup is on top: taps beside it reach the screens.
    bool withoutBackground = false;
};

} // namespace UI::Popup

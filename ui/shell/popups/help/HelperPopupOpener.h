#pragma once

#include "engine/scene/Component.h"

namespace UI::Popup {

/// Makes its button open the help of the level or the energy counter.
class HelperPopupOpener : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UI::Popup::HelperPopupOpener::PopupToOpen popupToOpen MEMBER popupToOpen)

public:
    enum class PopupToOpen { Level, Energy };
    Q_ENUM(PopupToOpen)

    PopupToOpen popupToOpen = PopupToOpen::Level;

private:
    void Created() override;
};

} // namespace UI::Popup

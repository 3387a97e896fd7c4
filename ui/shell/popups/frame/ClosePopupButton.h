#pragma once

#include "engine/scene/Component.h"

namespace UI::Popup {

/// Makes its button, and the back key, close a popup.
class ClosePopupButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* popupRoot MEMBER popupRoot)

public:
    /// What to destroy. Unless it is set, the popup in which the button stands.
    QQuickItem* popupRoot = nullptr;

private:
    void FirstFrame() override;
    void EveryFrame() override;
    void Close();
};

} // namespace UI::Popup

#pragma once

#include "engine/scene/Component.h"

namespace UI {

/// Shows a badge from the arrival of a gift until the inbox is next opened.
class GiftNotification : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* notificationIcon MEMBER _notificationIcon)

public:
    void Show() { Engine::SetActive(_notificationIcon, true); }
    void Hide() { Engine::SetActive(_notificationIcon, false); }

private:
    void Created() override;

    QQuickItem* _notificationIcon = nullptr;
};

} // namespace UI

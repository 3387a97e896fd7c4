#pragma once

#include "engine/scene/Component.h"

namespace UI::Ads {
class AdManager;
}

namespace UI::Meta {

/// Shows an icon for as long as one of the shop's videos can be watched.
class AdNotification : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* notificationIcon MEMBER _notificationIcon)

private:
    void Created() override;
    void EveryFrame() override;

    QQuickItem* _notificationIcon = nullptr;
    Ads::AdManager* _adManager = nullptr;
};

} // namespace UI::Meta

#pragma once

#include "engine/scene/Component.h"

namespace Network {

/// Subscribes the device to the game's push topic and tells the server of every registration token.
/// It stands on the same object as `StateManager`.
class PushNotifications : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Once per process, when the platform's services are available.
    void Initialize();

private:
    void InitializeTopicSubscriptions();
    void OnTokenReceived(const QString& token);
    void OnMessageReceived(const QString& sender);
};

} // namespace Network

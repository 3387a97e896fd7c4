#pragma once

#include "engine/Event.h"

#include <QString>

namespace Platform {

/// Push messaging. Its events are raised on the main thread.
class PushService {
public:
    virtual ~PushService() = default;

    virtual void SubscribeToTopic(const QString& topic) = 0;

    /// The token addresses this device: keep it out of the log.
    Engine::Event<QString /*token*/> OnTokenReceived;
    Engine::Event<QString /*sender*/> OnMessageReceived;
};

PushService& Push();

} // namespace Platform

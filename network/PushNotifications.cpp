/*
 * Connects the platform's push service to the game: Initialize attaches both handlers and then
 * subscribes to the topic. Tokens go on to StateManager, while messages are only logged.
 */
#include "network/PushNotifications.h"

#include "network/StateManager.h"
#include "platform/account/PushService.h"

namespace Network {

void PushNotifications::Initialize() {
    Engine::Log::Info("Initializing Push notifications");
    // The handlers come before the topic subscription, so that whatever it sets off finds them in
    // place.
    Platform::Push().OnTokenReceived.Subscribe(this, &PushNotifications::OnTokenReceived);
    Platform::Push().OnMessageReceived.Subscribe(this, &PushNotifications::OnMessageReceived);
    InitializeTopicSubscriptions();
}

void PushNotifications::InitializeTopicSubscriptions() {
    constexpr auto kSeasonStartTopic = "season_start";
    Engine::Log::Info("Subscribing to {0} topic notification", kSeasonStartTopic);
    Platform::Push().SubscribeToTopic(kSeasonStartTopic);
}

void PushNotifications::OnTokenReceived(const QString& token) {
    Engine::Log::Info("Received Registration Token: ");
    // The lookup happens per token, so no pointer to StateManager is kept.
    Find<StateManager>()->RegisterPushNotifications(token);
}

void PushNotifications::OnMessageReceived(const QString& sender) {
    Engine::Log::Info("Received a new message from: {0}", sender);
}

} // namespace Network

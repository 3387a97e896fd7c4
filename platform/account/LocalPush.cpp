/*
 * Makes a random token for each instance and posts it to listeners on the first topic
 * subscription, before recording that topic.
 */
#include "platform/account/LocalPush.h"

#include "engine/async/Dispatcher.h"

#include <QUuid>

namespace Platform {

LocalPush::LocalPush() : _token(QUuid::createUuid().toString(QUuid::Id128)) {}

void LocalPush::SubscribeToTopic(const QString& topic) {
    if (Topics().isEmpty())
        Engine::Dispatcher::Post(Engine::Bind(this, [this] { OnTokenReceived.Raise(_token); }));
    _topics.Record(topic);
}

} // namespace Platform

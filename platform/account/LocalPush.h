#pragma once

#include "platform/Journal.h"
#include "platform/account/PushService.h"

#include <QObject>

namespace Platform {

/// Records subscriptions, and hands out a registration token with the first of them. No message ever arrives.
class LocalPush final : public QObject, public PushService {
public:
    LocalPush();

    void SubscribeToTopic(const QString& topic) override;

    [[nodiscard]] const QStringList& Topics() const { return _topics.Entries(); }
    [[nodiscard]] const QString& Token() const { return _token; }

private:
    QString _token;
    Journal _topics{"Push topic"};
};

} // namespace Platform

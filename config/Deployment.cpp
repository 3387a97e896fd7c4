/*
 * Looks up deployment settings in the environment at every call, with a built-in default for each
 * one here that is unset or blank.
 */
#include "config/Deployment.h"

#include <QUrl>

namespace Config::Deployment {

QString Value(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable((QByteArray("PITCHHAVEN_") + name).constData()).trimmed();
    return value.isEmpty() ? fallback : value;
}

Endpoint TimeServer() {
    constexpr int kDaytimePort = 13;
    // The leading slashes make QUrl read the text as host and port. A value of "host:1300" gives
    // port 1300, a plain "host" gives 13.
    const QUrl address("//" + Value("TIME_SERVER", "time.pitchhaven.example"));
    return {address.host(), static_cast<quint16>(address.port(kDaytimePort))};
}

QString AdRewardUrl() {
    return Value("AD_REWARD_URL", "https://ads.pitchhaven.example/reward");
}

QString CommunityChatInvite() {
    return Value("COMMUNITY_CHAT_URL", "https://chat.example/invite/pitchhaven");
}

QString DebugMatchWord() {
    return Value("DEBUG_MATCH_WORD", "xuifpe_qzqoy");
}

} // namespace Config::Deployment

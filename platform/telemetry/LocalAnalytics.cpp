/*
 * Flattens each event into one line and records it in a journal instead of sending it.
 */
#include "platform/telemetry/LocalAnalytics.h"

#include "engine/Log.h"

namespace Platform {

void LocalAnalytics::CheckConsent() {
    Engine::Log::Info("Analytics: no consent is needed, since events stay on this device");
}

void LocalAnalytics::LogEvent(const QString& name, const std::vector<Parameter>& parameters) {
    // An event without parameters is recorded as its bare name.
    QString entry = name;
    for (const Parameter& parameter : parameters)
        entry += ' ' + parameter.name + '=' + parameter.ValueText();
    _events.Record(entry);
}

} // namespace Platform

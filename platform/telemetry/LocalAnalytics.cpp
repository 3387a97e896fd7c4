#include "platform/telemetry/LocalAnalytics.h"

#include "engine/Log.h"

namespace Platform {

void LocalAnalytics::CheckConsent() {
    Engine::Log::Info("Analytics: no consent is needed, since events stay on this device");
}

void LocalAnalytics::LogEvent(const QString& name, const std::vector<Parameter>& parameters) {
    QString entry = name;
    for (const auto& [parameter, value] : parameters) {
        const int* number = std::get_if<int>(&value);
        entry += ' ' + parameter + '=' + (number ? QString::number(*number) : std::get<QString>(value));
    }
    _events.Record(entry);
}

} // namespace Platform

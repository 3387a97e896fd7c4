/*
 * Sends named events with up to two parameters to the analytics service. Each public overload
 * wraps its arguments in a parameter list for Send, which checks the stored ready flag, logs a
 * readable line and then forwards the event. SetReady(true) must therefore have run before an
 * event gets through.
 */
#include "ui/shell/analytics/AnalyticsUtil.h"

#include "engine/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/telemetry/AnalyticsService.h"

namespace UI {
namespace {

constexpr auto kReadyKey = "_analyticsReady";

void Send(const QString& eventName, const std::vector<Platform::AnalyticsService::Parameter>& parameters) {
    // Read from the preferences at each event, so a change through SetReady takes effect at the
    // next one.
    const int readiness = Platform::Prefs().GetInt(kReadyKey);
    if (readiness != 1) {
        Engine::Log::Info("Analytics is not ready yet");
        Engine::Log::Info("{0}", readiness);
        return;
    }

    QString line = "Logging " + eventName;
    const char* conjunction = " with ";
    // The first parameter takes " with " and later ones " and ", giving "Logging x with a of … and
    // b of …". Without parameters, neither word appears.
    for (const auto& parameter : parameters)
        line += std::exchange(conjunction, " and ") + parameter.name + " of " + parameter.ValueText();
    Engine::Log::Info("{0}", line);
    Platform::Analytics().LogEvent(eventName, parameters);
}

} // namespace

void AnalyticsUtil::SetReady(bool ready) {
    Platform::Prefs().SetInt(kReadyKey, ready ? 1 : 0);
}

void AnalyticsUtil::CheckConsent() {
    Platform::Analytics().CheckConsent();
}

void AnalyticsUtil::analyticsEvent(const QString& eventName) {
    Send(eventName, {});
}

void AnalyticsUtil::analyticsEvent(const QString& eventName, const QString& param, const QString& paramValue) {
    Send(eventName, {{param, paramValue}});
}

void AnalyticsUtil::analyticsEvent(const QString& eventName, const QString& param, int paramValue) {
    Send(eventName, {{param, paramValue}});
}

void AnalyticsUtil::analyticsEvent(const QString& eventName, const QString& param, int paramValue,
                                   const QString& secondParam, int secondParamValue) {
    Send(eventName, {{param, paramValue}, {secondParam, secondParamValue}});
}

} // namespace UI

#pragma once

#include <QString>

namespace UI {

/// The way to the analytics service. An event sent before the service is ready is dropped, with a line in the log.
class AnalyticsUtil {
public:
    AnalyticsUtil() = delete;

    /// Start-up clears the stored flag, and sets it once the service has reported its dependencies available.
    static void SetReady(bool ready);

    static void CheckConsent();

    static void analyticsEvent(const QString& eventName);
    static void analyticsEvent(const QString& eventName, const QString& param, const QString& paramValue);
    static void analyticsEvent(const QString& eventName, const QString& param, int paramValue);
    static void analyticsEvent(const QString& eventName, const QString& param, int paramValue,
                               const QString& secondParam, int secondParamValue);
};

} // namespace UI

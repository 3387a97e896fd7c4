/*
 * Turns a dependency status and a parameter's value into text.
 */
#include "platform/telemetry/AnalyticsService.h"

namespace Platform {

QString NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

QString AnalyticsService::Parameter::ValueText() const {
    // Null when the value is a text, which is then returned unchanged.
    const int* number = std::get_if<int>(&value);
    return number ? QString::number(*number) : std::get<QString>(value);
}

} // namespace Platform

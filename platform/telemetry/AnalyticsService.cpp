#include "platform/telemetry/AnalyticsService.h"

namespace Platform {

QString NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

} // namespace Platform

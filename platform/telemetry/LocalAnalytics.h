#pragma once

#include "platform/Journal.h"
#include "platform/telemetry/AnalyticsService.h"

namespace Platform {

/// Writes events to the log; nothing leaves the machine.
class LocalAnalytics final : public AnalyticsService {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override { onChecked(_dependencies); }
    void CheckConsent() override;
    void LogEvent(const QString& name, const std::vector<Parameter>& parameters) override;

    /// Such as "claim_generic_reward gems=0 energy=25".
    [[nodiscard]] const QStringList& Events() const { return _events.Entries(); }
    void SimulateDependencies(DependencyStatus status) { _dependencies = status; }

private:
    DependencyStatus _dependencies = DependencyStatus::Available;
    Journal _events{"Analytics"};
};

} // namespace Platform

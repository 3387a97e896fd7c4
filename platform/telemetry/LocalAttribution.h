#pragma once

#include "platform/Journal.h"
#include "platform/telemetry/AttributionService.h"

namespace Platform {

/// Writes events to the log; nothing leaves the machine.
class LocalAttribution final : public AttributionService {
public:
    void SendStandardEvent(StandardEvent event) override;
    void SendEvent(const QString& name, const QString& key, const QString& value) override;
    void SendRevenue(const QString& name, const QString& isoCurrencyCode, double amount) override;

    /// Such as "login", "registration_complete", "credits_spent", "ad_view placement=…" and "IAP_Purchase 3.992 EUR".
    [[nodiscard]] const QStringList& Events() const { return _events.Entries(); }

private:
    Journal _events{"Attribution"};
};

} // namespace Platform

#pragma once

#include <QString>

namespace Platform {

enum class StandardEvent { Login, RegistrationComplete, CreditsSpent };

/// Tells the install-attribution service what a player has done.
class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SendStandardEvent(StandardEvent event) = 0;
    virtual void SendEvent(const QString& name, const QString& key, const QString& value) = 0;
    virtual void SendRevenue(const QString& name, const QString& isoCurrencyCode, double amount) = 0;
};

AttributionService& Attribution();

} // namespace Platform

/*
 * Records each attribution call as a short text in a journal.
 */
#include "platform/telemetry/LocalAttribution.h"

namespace Platform {

void LocalAttribution::SendStandardEvent(StandardEvent event) {
    switch (event) {
    case StandardEvent::Login:
        _events.Record("login");
        break;
    case StandardEvent::RegistrationComplete:
        _events.Record("registration_complete");
        break;
    case StandardEvent::CreditsSpent:
        _events.Record("credits_spent");
        break;
    }
}

void LocalAttribution::SendEvent(const QString& name, const QString& key, const QString& value) {
    _events.Record(name + ' ' + key + '=' + value);
}

void LocalAttribution::SendRevenue(const QString& name, const QString& isoCurrencyCode, double amount) {
    // QString::number keeps six significant digits by default: 3.992 stays "3.992", but 1234.567
    // becomes "1234.57" and 1234567 becomes "1.23457e+06".
    _events.Record(name + ' ' + QString::number(amount) + ' ' + isoCurrencyCode);
}

} // namespace Platform

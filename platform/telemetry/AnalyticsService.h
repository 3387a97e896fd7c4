#pragma once

#include <QString>

#include <functional>
#include <variant>
#include <vector>

namespace Platform {

enum class DependencyStatus { Available, Unavailable };

QString NameOf(DependencyStatus status);

class AnalyticsService {
public:
    struct Parameter {
        QString name;
        std::variant<int, QString> value;

        [[nodiscard]] QString ValueText() const;
    };

    virtual ~AnalyticsService() = default;

    /// Calls `onChecked` on any thread, possibly before it returns.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;

    /// Applies the player's choice about data collection, asking for it first where the service has to.
    virtual void CheckConsent() = 0;

    virtual void LogEvent(const QString& name, const std::vector<Parameter>& parameters) = 0;
};

AnalyticsService& Analytics();

} // namespace Platform

#pragma once

#include <QString>

namespace Platform {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Attaches a value to every later report.
    virtual void SetCustomKey(const QString& key, const QString& value) = 0;
};

CrashReporter& Crashes();

} // namespace Platform

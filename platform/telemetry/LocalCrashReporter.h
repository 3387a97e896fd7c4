#pragma once

#include "platform/telemetry/CrashReporter.h"

#include <QHash>

namespace Platform {

/// The log is the crash report here, so a key goes there whenever its value changes.
class LocalCrashReporter final : public CrashReporter {
public:
    void SetCustomKey(const QString& key, const QString& value) override;

private:
    QHash<QString, QString> _keys;
};

} // namespace Platform

#pragma once

#include "platform/telemetry/CrashReporter.h"

#include <QHash>

namespace Platform {

/// The log is the crash report here, so a key goes there whenever its value changes.
class LocalCrashReporter final : public CrashReporter {
public:
    void SetCustomKey(const QString& key, const QString& value) override;

    [[nodiscard]] QString CustomKey(const QString& key) const { return _keys.value(key); }

private:
    QHash<QString, QString> _keys;
};

} // namespace Platform

/*
 * Remembers each crash key's value and logs the changes.
 */
#include "platform/telemetry/LocalCrashReporter.h"

#include "engine/Log.h"

namespace Platform {

void LocalCrashReporter::SetCustomKey(const QString& key, const QString& value) {
    // A new key starts out empty, so setting it to an empty value logs nothing.
    if (std::exchange(_keys[key], value) != value)
        Engine::Log::Info("Crash key: {0}={1}", key, value);
}

} // namespace Platform

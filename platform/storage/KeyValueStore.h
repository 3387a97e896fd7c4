#pragma once

#include <QString>

namespace Platform {

/// Integers and texts that outlive the process. A key that holds the other kind reads as the fallback.
/// Changes reach the disk in the background. Safe on any thread.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    [[nodiscard]] virtual bool HasKey(const QString& key) const = 0;
    [[nodiscard]] virtual int GetInt(const QString& key, int fallback = 0) const = 0;
    [[nodiscard]] virtual QString GetString(const QString& key, const QString& fallback = {}) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
    virtual void DeleteKey(const QString& key) = 0;

    /// Waits until every change so far is on the disk.
    virtual void Save() = 0;
};

KeyValueStore& Prefs();

} // namespace Platform

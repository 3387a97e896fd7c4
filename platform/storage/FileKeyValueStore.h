#pragma once

#include "platform/storage/KeyValueStore.h"

#include <QJsonObject>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Platform {

/// Keeps its values in one JSON file, which a background thread replaces atomically after every change.
/// A damaged file is renamed to "<path>.damaged" and the store starts empty.
class FileKeyValueStore final : public KeyValueStore {
public:
    explicit FileKeyValueStore(QString path);
    ~FileKeyValueStore() override;

    [[nodiscard]] bool HasKey(const QString& key) const override;
    [[nodiscard]] int GetInt(const QString& key, int fallback = 0) const override;
    [[nodiscard]] QString GetString(const QString& key, const QString& fallback = {}) const override;
    void SetInt(const QString& key, int value) override;
    void SetString(const QString& key, const QString& value) override;
    void DeleteKey(const QString& key) override;
    void Save() override;

private:
    [[nodiscard]] QJsonValue Get(const QString& key) const;
    void Set(const QString& key, const QJsonValue& value);
    void WriteChanges(const std::stop_token& stop);

    const QString _path;
    mutable std::mutex _mutex;
    std::condition_variable_any _revisionChanged;
    QJsonObject _values;
    quint64 _revision = 0;
    quint64 _writtenRevision = 0;
    std::jthread _writer;
};

} // namespace Platform

#pragma once

#include "platform/storage/CredentialStore.h"

#include <QHash>

namespace Platform {

/// The sandbox's keyring: stores of the same service share their secrets until the process ends.
class MemoryCredentialStore final : public CredentialStore {
public:
    explicit MemoryCredentialStore(QString service) : _service(std::move(service)) {}

    [[nodiscard]] QString Read(const QString& key) override { return Secrets().value(key); }
    void Write(const QString& key, const QString& secret) override { Secrets().insert(key, secret); }
    void Delete(const QString& key) override { Secrets().remove(key); }

private:
    [[nodiscard]] QHash<QString, QString>& Secrets() const {
        static QHash<QString, QHash<QString, QString>> secretsByService;
        return secretsByService[_service];
    }

    QString _service;
};

} // namespace Platform

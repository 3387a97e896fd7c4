#pragma once

#include "platform/EventThread.h"
#include "platform/storage/CredentialStore.h"

#include <QHash>

#include <atomic>
#include <future>

namespace QKeychain {
class Job;
}

namespace Platform {

/// Keeps secrets in the desktop's keyring. Without one they live in memory for this run, after one warning.
class KeychainCredentialStore final : public CredentialStore {
public:
    /// `service` names the keyring's entries.
    explicit KeychainCredentialStore(QString service);
    ~KeychainCredentialStore() override;

    [[nodiscard]] QString Read(const QString& key) override;
    void Write(const QString& key, const QString& secret) override;
    void Delete(const QString& key) override;

private:
    using JobFactory = std::function<QKeychain::Job*(const QString& service)>;

    /// Queues a keyring job. The future holds the secret that it read, if any.
    std::future<QString> Start(const QString& key, JobFactory makeJob);
    void GiveUpOnKeyring(const QString& reason);

    const QString _service;
    QHash<QString, QString> _secrets;
    std::atomic<bool> _keyringUsable = true;
    std::future<QString> _lastChange;
    EventThread _thread{"Keyring"};
};

} // namespace Platform

/*
 * Secrets are served from a hash in memory, with the desktop's keyring behind it. Read asks the
 * keyring only for a key that the hash lacks, and blocks for a limited time. Write and Delete
 * change the hash at once and queue a keyring job without waiting for it. A timeout, or a job
 * error other than a missing entry, clears _keyringUsable for good, and from then on only the hash
 * is used.
 */
#include "platform/storage/KeychainCredentialStore.h"

#include "engine/Log.h"

#include <qt6keychain/keychain.h>

namespace Platform {
namespace {

constexpr std::chrono::seconds kKeyringTimeLimit{3};

} // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : _service(std::move(service)) {}

KeychainCredentialStore::~KeychainCredentialStore() {
    // Gives the newest change up to three seconds to finish. Before any change the future is
    // invalid and must not be waited on.
    if (_keyringUsable && _lastChange.valid())
        _lastChange.wait_for(kKeyringTimeLimit);
}

QString KeychainCredentialStore::Read(const QString& key) {
    // An empty secret counts as known, so an absent key is looked up only once.
    if (_secrets.contains(key) || !_keyringUsable)
        return _secrets.value(key);

    auto secret = Start(key, [](const QString& service) { return new QKeychain::ReadPasswordJob(service); });
    if (secret.wait_for(kKeyringTimeLimit) == std::future_status::ready)
        _secrets.insert(key, secret.get());
    else
        GiveUpOnKeyring("it does not answer");
    return _secrets.value(key);
}

void KeychainCredentialStore::Write(const QString& key, const QString& secret) {
    _secrets.insert(key, secret);
    if (!_keyringUsable)
        return;
    _lastChange = Start(key, [secret](const QString& service) {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(secret);
        return job;
    });
}

void KeychainCredentialStore::Delete(const QString& key) {
    // An empty entry rather than a removal: otherwise the next Read would ask the keyring again.
    _secrets.insert(key, {});
    if (_keyringUsable)
        _lastChange = Start(key, [](const QString& service) { return new QKeychain::DeletePasswordJob(service); });
}

std::future<QString> KeychainCredentialStore::Start(const QString& key, JobFactory makeJob) {
    // Shared, because a promise can't be copied and both lambdas have to hold it.
    const auto result = std::make_shared<std::promise<QString>>();
    auto future = result->get_future();
    _thread.Post([this, key, result, makeJob = std::move(makeJob)](QObject& context) {
        QKeychain::Job* job = makeJob(_service);
        job->setParent(&context);
        job->setKey(key);
        job->setInsecureFallback(false);
        const auto onFinished = [this, job, result] {
            if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
                GiveUpOnKeyring(job->errorString());
            const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job);
            // Set after a failure too, so that a waiting Read need not run into its time limit.
            result->set_value(read ? read->textData() : QString());
        };
        QObject::connect(job, &QKeychain::Job::finished, job, onFinished, Qt::SingleShotConnection);
        job->start();
    });
    return future;
}

void KeychainCredentialStore::GiveUpOnKeyring(const QString& reason) {
    // The exchange lets only the first caller warn, whether that is Read or a job's handler.
    if (_keyringUsable.exchange(false))
        Engine::Log::Warning("No usable keyring ({0}): the sign-in is kept for this run only", reason);
}

} // namespace Platform

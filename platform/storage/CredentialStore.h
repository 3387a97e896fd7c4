#pragma once

#include <QString>

namespace Platform {

/// Protected storage for secrets, which are never written in the clear. Main thread only.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    /// Empty when nothing is stored. The first read of a key may block briefly.
    [[nodiscard]] virtual QString Read(const QString& key) = 0;
    virtual void Write(const QString& key, const QString& secret) = 0;
    virtual void Delete(const QString& key) = 0;
};

CredentialStore& Credentials();

} // namespace Platform

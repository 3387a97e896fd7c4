#pragma once

#include <QString>

#include <functional>

namespace Platform {

enum class SignInStatus { Success, InternalError, Canceled };

QString NameOf(SignInStatus status);

/// The player's account with the platform, which supplies the social identifier.
class GameServicesAccount {
public:
    using Completion = std::function<void(SignInStatus status, const QString& playerId)>;

    virtual ~GameServicesAccount() = default;

    /// Calls `onDone` on the main thread, possibly before it returns. The id is empty without success.
    virtual void Authenticate(Completion onDone) = 0;
};

GameServicesAccount& GameServices();

} // namespace Platform

#pragma once

#include "platform/account/GameServicesAccount.h"

#include <optional>

namespace Platform {

/// Answers at once, with an id that is as stable as the device's.
class LocalGameServices final : public GameServicesAccount {
public:
    explicit LocalGameServices(const QString& deviceId) : _playerId("player-" + deviceId) {}

    void Authenticate(Completion onDone) override {
        if (_answer)
            onDone(*_answer, _answer == SignInStatus::Success ? _playerId : QString());
    }

    /// How later sign-ins end; with none they are never answered.
    void SimulateAnswer(std::optional<SignInStatus> answer) { _answer = answer; }

private:
    QString _playerId;
    std::optional<SignInStatus> _answer = SignInStatus::Success;
};

} // namespace Platform

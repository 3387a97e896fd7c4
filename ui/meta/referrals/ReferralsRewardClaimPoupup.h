#pragma once

#include "engine/scene/Component.h"

namespace UI::Meta {

/// The popup in which a player enters a friend's code.
class ReferralsRewardClaimPoupup : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// A code has been accepted.
    static inline Engine::Event<> OnReferalAdd;

private:
    void Created() override;
    void Redeem();
    void HandleException(const std::exception_ptr& failure);
    void AllowRedeem(bool allowed);
};

} // namespace UI::Meta

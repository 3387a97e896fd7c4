#pragma once

#include "ui/meta/profile/ProfileModification.h"

namespace Network {
class StateManager;
}

namespace UI::Meta {

class PlayerProfileButton;

namespace PlayerProfileExtensions {

PlayerProfilePtr AsPlayerProfile(std::shared_ptr<const Proto::Profile::GetMyProfileResponse> response);
/// The own player's public record counts as the local player too.
PlayerProfilePtr AsPlayerProfile(std::shared_ptr<const Proto::Profile::GetOtherProfileResponse> response,
                                 Network::StateManager& sm);

/// Whether the player has a name other than blanks.
bool IsRegistered(const IPlayerProfile& profile);
ProfileModification Modify(PlayerProfilePtr profile);

/// Sets the button's player; only warns when there is no button (hold it by QPointer).
void SafeRender(PlayerProfileButton* button, const QString& userId);

} // namespace PlayerProfileExtensions
} // namespace UI::Meta

/*
 * Wraps server responses as player profiles and offers small helpers for them. The wrappers share
 * the response instead of copying it, and Modify puts an editable layer on top of such a profile.
 */
#include "ui/meta/profile/PlayerProfileExtensions.h"

#include "engine/Log.h"
#include "network/StateManager.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/profile/RecordedProfile.h"

namespace UI::Meta::PlayerProfileExtensions {

PlayerProfilePtr AsPlayerProfile(std::shared_ptr<const Proto::Profile::GetMyProfileResponse> response) {
    return std::make_shared<MyPlayerProfile>(std::move(response));
}

PlayerProfilePtr AsPlayerProfile(std::shared_ptr<const Proto::Profile::GetOtherProfileResponse> response,
                                 Network::StateManager& sm) {
    // Read before the response is moved away in the next line, after which the pointer would be
    // null. The own profile must be loaded by now, as it is dereferenced.
    const bool isLocalPlayer = sm.GetUserProfile()->userid() == response->userid();
    return std::make_shared<OtherPlayersProfile>(std::move(response), isLocalPlayer);
}

bool IsRegistered(const IPlayerProfile& profile) {
    return !profile.Username().trimmed().isEmpty();
}

ProfileModification Modify(PlayerProfilePtr profile) {
    return ProfileModification(std::move(profile));
}

void SafeRender(PlayerProfileButton* button, const QString& userId) {
    // A raw pointer to a destroyed button would still pass this test; a QPointer becomes null by
    // itself.
    if (!button) {
        Engine::Log::Warning("SafeRender invoked on an invalid reference. Consider fixing the integration with player "
                             "profile, or getting rid of it from this place.");
        return;
    }
    button->Render(userId);
}

} // namespace UI::Meta::PlayerProfileExtensions

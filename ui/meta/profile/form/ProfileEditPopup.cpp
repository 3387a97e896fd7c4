/*
 * Connects the edit form to the state: it renders the cached profile, and on a save request stores
 * the result and destroys itself.
 */
#include "ui/meta/profile/form/ProfileEditPopup.h"

#include "network/StateManager.h"

namespace UI::Meta {

using Network::StateManager;

void ProfileEditPopup::FirstFrame() {
    auto* form = Find<ProfileEditForm>("ProfileForm");
    form->ProfileSaveRequested.Subscribe(this, [this, form](const IPlayerProfile& profile) {
        // Disabled first, so that neither the button nor the back key can raise a second save
        // before the popup is gone.
        form->DisableInteraction();
        StateManager::Instance().SavePlayerProfile(profile);
        Engine::Destroy(Item());
    });
    Render();
    form->EnableInteraction();
}

void ProfileEditPopup::Render() {
    Find<ProfileEditForm>("ProfileForm")
        ->Render(StateManager::Instance().GetPlayerProfile(), EDITABLE_PROFILE_FIELDS,
                 ProfileEditForm::InvalidCountryBehavior::ForceFallbackCountry);
}

} // namespace UI::Meta

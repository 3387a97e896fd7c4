#include "ui/meta/profile/form/PlayerRegistration.h"

#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {

using Network::StateManager;

void PlayerRegistration::FirstFrame() {
    _profileEditForm = Find<ProfileEditForm>("ProfileForm");
    _profileEditForm->ProfileSaveRequested.Subscribe(this, &PlayerRegistration::OnProfileSaveRequested);
    StateManager::OnProfileLoaded.Subscribe(this, &PlayerRegistration::OnProfileSaved);
    _profileEditForm->Render(StateManager::Instance().GetPlayerProfile(), EDITABLE_PROFILE_FIELDS,
                             ProfileEditForm::InvalidCountryBehavior::AllowPlayerToChoose);
    ShowForm();
}

void PlayerRegistration::OnProfileSaveRequested(const IPlayerProfile& profile) {
    _profileEditForm->DisableInteraction();
    Engine::SetActive(_profileEditForm->Item(), false);
    Engine::SetActive(_loadingScreen, true);
    if (!StateManager::Instance().SavePlayerProfile(profile, Engine::Bind(this, [this] { OnSaveRefused(); })))
        OnSaveRefused();
}

void PlayerRegistration::OnProfileSaved(const PlayerProfilePtr& profile) {
    // Choosing a language saves the profile too, still without a name.
    if (profile->Username().isEmpty())
        ShowForm();
    else
        SceneLoader::Instance().LoadGameScene();
}

void PlayerRegistration::OnSaveRefused() {
    ShowForm();
    Popup::PopupManager::Instance().CreateErrorPopup(Term("registration.saveFailed"));
}

void PlayerRegistration::ShowForm() {
    Engine::SetActive(_profileEditForm->Item(), true);
    Engine::SetActive(_loadingScreen, false);
    _profileEditForm->EnableInteraction();
}

} // namespace UI::Meta

#include "ui/meta/profile/form/PlayerRegistration.h"

#include "engine/Log.h"
#include "network/RpcException.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {
namespace {

constexpr double kProfileRetrySeconds = 3;

using Network::StateManager;

/// None while the client is not signed in or the server does not give the profile.
PlayerProfilePtr SignedInProfile() {
    try {
        if (StateManager::Instance().IsUserSignedIn())
            return StateManager::Instance().GetPlayerProfile();
    } catch (const Network::RpcException& failure) {
        Engine::Log::Info("The registration has no profile yet: {0}", failure.what());
    }
    return nullptr;
}

} // namespace

void PlayerRegistration::FirstFrame() {
    _profileEditForm = Find<ProfileEditForm>("ProfileForm");
    StartRoutine(ShowFormWithProfile());
}

Engine::Routine PlayerRegistration::ShowFormWithProfile() {
    // The tutorial leaves for this scene whatever the server answers, so the client may not be signed in yet (after a
    // profile reset) or may have no profile to fill in: the form waits behind the loading screen until it has one,
    // since a form without a profile could never continue.
    PlayerProfilePtr profile = SignedInProfile();
    if (!profile) {
        Engine::SetActive(_profileEditForm->Item(), false);
        Engine::SetActive(_loadingScreen, true);
    }
    while (!profile) {
        co_await Engine::Seconds(kProfileRetrySeconds);
        profile = SignedInProfile();
    }
    _profileEditForm->ProfileSaveRequested.Subscribe(this, &PlayerRegistration::OnProfileSaveRequested);
    StateManager::OnProfileLoaded.Subscribe(this, &PlayerRegistration::OnProfileSaved);
    _profileEditForm->Render(std::move(profile), EDITABLE_PROFILE_FIELDS,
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

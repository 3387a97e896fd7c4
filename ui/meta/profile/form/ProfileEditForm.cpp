/*
 * Keeps an unsaved copy of a player's profile and lets the input controls change it field by
 * field. Render starts an edit and fills the controls; their change events then write into
 * _profile, so a later redraw shows what the player has entered so far. Continue, reached by the
 * button or the back key, checks a further copy and either redraws with the errors or raises
 * ProfileSaveRequested. Render has to come before anything that reads _profile.
 */
#include "ui/meta/profile/form/ProfileEditForm.h"

#include "app/countries/CountryDatabase.h"
#include "engine/widgets/Button.h"
#include "network/StateManager.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "ui/localization/LanguageDropdown.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/meta/profile/PlayerJersey.h"
#include "ui/meta/profile/form/CountryDropdown.h"
#include "ui/meta/profile/form/JerseyNumberInput.h"
#include "ui/meta/profile/form/UsernameInput.h"
#include "ui/shell/navigation/BackKey.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Meta {

using App::CountryDatabase;
using Network::StateManager;

void ProfileEditForm::Created() {
    _languageDropdown = Find<LanguageDropdown>("Language");
    _countryDropdown = Find<CountryDropdown>("Country");
    _usernameInput = Find<UsernameInput>("Username");
    _jerseyNumberInput = Find<JerseyNumberInput>("Number");
    _playerJersey = Find<PlayerJersey>("Jersey");
    _continueButton = Find<Engine::Button>("ContinueButton");
}

void ProfileEditForm::Render(PlayerProfilePtr profile, Fields editableFields,
                             InvalidCountryBehavior invalidCountryBehavior) {
    // An empty _profile marks the first call, so the inputs are subscribed once however often the
    // form is rendered. The test has to stand before emplace, which fills _profile.
    if (!_profile)
        FollowInputs();
    _profile.emplace(std::move(profile));
    // The language now on screen replaces the one in the profile, provided a localization manager
    // exists.
    if (const auto* localization = LocalizationManager::Find())
        _profile->SetLanguage(localization->currentLanguageName());
    _editableFields = editableFields;
    _invalidCountryBehavior = invalidCountryBehavior;
    RenderControls(ValidationErrors::None);
}

void ProfileEditForm::EnableInteraction() {
    _continueButton->SetInteractable(true);
}

void ProfileEditForm::DisableInteraction() {
    _continueButton->SetInteractable(false);
}

void ProfileEditForm::FollowInputs() {
    _languageDropdown->ValueChanged.Subscribe(this, [this](const QString& name) { _profile->SetLanguage(name); });
    _countryDropdown->ValueChanged.Subscribe(
        this, [this](const App::Country& country) { _profile->SetCountry(country.Code); });
    _usernameInput->ValueChanged.Subscribe(this, [this](const QString& username) {
        // Only the jersey is redrawn. Rendering all controls here would write the text back into
        // the field while the player is typing in it.
        _profile->SetUsername(username);
        RenderJersey();
    });
    _jerseyNumberInput->ValueChanged.Subscribe(this, [this](int number) {
        _profile->SetJerseyNumber(number);
        RenderJersey();
    });
    _continueButton->OnClick.Subscribe(this, &ProfileEditForm::Continue);
    LocalizationManager::_onLanguageChange.Subscribe(this, [this] { RenderControls(ValidationErrors::None); });
    WantEveryFrame();
}

void ProfileEditForm::EveryFrame() {
    // The back key counts as a press of the button and obeys the same interactable state, so it
    // cannot save again after DisableInteraction.
    if (BackKeyPressed() && _continueButton->IsInteractable())
        Continue();
}

void ProfileEditForm::RenderControls(ValidationErrors errors) {
    if (_languageDropdown->IsActiveAndEnabled()) {
        _languageDropdown->Render();
        // The mask is tested bit by bit. Country | JerseyNumber is 2 + 8 = 10, so 10 & 1 gives 0
        // and locks the language, while 10 & 2 gives 2 and opens the country.
        _languageDropdown->SetInteractable(_editableFields & Language);
    }
    if (_countryDropdown->IsActiveAndEnabled()) {
        const auto fallback = _invalidCountryBehavior == InvalidCountryBehavior::ForceFallbackCountry
                                  ? CountryDatabase::FallbackValue::FallbackCountry
                                  : CountryDatabase::FallbackValue::Null;
        _countryDropdown->Render(StateManager::Instance().CountryDatabase().FindByCode(_profile->Country(), fallback),
                                 {}, CountryDropdown::SelectedCountryRenderOption::AsCountryFlag);
        _countryDropdown->SetInteractable(_editableFields & Country);
    }
    if (_usernameInput->IsActiveAndEnabled()) {
        // This is the one error that gets a text here; for others the field receives an empty
        // string and shows its normal placeholder.
        const bool unnamed = errors == ValidationErrors::UsernameEmpty;
        _usernameInput->Render(_profile->Username(), unnamed ? Term(_usernameEmptyKey) : QString());
        _usernameInput->SetInteractable(_editableFields & Username);
    }
    if (_jerseyNumberInput->IsActiveAndEnabled()) {
        _jerseyNumberInput->Render(_profile->JerseyNumber());
        _jerseyNumberInput->SetInteractable(_editableFields & JerseyNumber);
    }
    RenderJersey();
}

void ProfileEditForm::RenderJersey() {
    if (_playerJersey->IsActiveAndEnabled())
        _playerJersey->Render(_profile->Username(), _profile->JerseyNumber());
}

void ProfileEditForm::Continue() {
    // Works on a copy, so that a country filled in below does not replace the one in the edit if
    // validation sends the player back to the form.
    ProfileModification candidate = *_profile;
    const ProfileCompletenessValidator validator(candidate, StateManager::Instance().CountryDatabase());
    if (!validator.IsValidCountry())
        candidate.SetCountry(CountryDatabase::FallbackCountry().Code);
    if (!validator.IsValid())
        return RenderControls(validator.Errors());

    // The language is stored on the device only once the profile has passed validation, and before
    // listeners hear of it.
    Platform::Prefs().SetString(Network::StoredKeys::kLanguage, candidate.Language());
    PlayMenuSound();
    ProfileSaveRequested.Raise(candidate);
}

} // namespace UI::Meta

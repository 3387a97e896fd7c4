#pragma once

#include "engine/scene/Component.h"
#include "ui/meta/profile/ProfileModification.h"
#include "ui/meta/profile/ProfileValidators.h"

namespace Engine {
class Button;
}
namespace UI {
class LanguageDropdown;
}

namespace UI::Meta {

class CountryDropdown;
class JerseyNumberInput;
class PlayerJersey;
class UsernameInput;

/// Edits the player's language, country, user name and jersey number. Saving is left to its owner.
class ProfileEditForm : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString usernameEmptyKey MEMBER _usernameEmptyKey)

public:
    enum Fields { Language = 1, Country = 2, Username = 4, JerseyNumber = 8, All = 15 };
    /// What a country that the table does not know is shown as.
    enum class InvalidCountryBehavior { ForceFallbackCountry, AllowPlayerToChoose };

    /// Raised only for a complete profile.
    Engine::Event<const IPlayerProfile&> ProfileSaveRequested;

    /// Starts an edit of `profile`.
    void Render(PlayerProfilePtr profile, Fields editableFields, InvalidCountryBehavior invalidCountryBehavior);
    void EnableInteraction();
    void DisableInteraction();

private:
    using ValidationErrors = ProfileCompletenessValidator::ValidationErrors;

    void Created() override;
    void EveryFrame() override;

    void FollowInputs();
    void RenderControls(ValidationErrors errors);
    void RenderJersey();
    void Continue();

    LanguageDropdown* _languageDropdown = nullptr;
    CountryDropdown* _countryDropdown = nullptr;
    UsernameInput* _usernameInput = nullptr;
    JerseyNumberInput* _jerseyNumberInput = nullptr;
    PlayerJersey* _playerJersey = nullptr;
    Engine::Button* _continueButton = nullptr;
    QString _usernameEmptyKey;
    std::optional<ProfileModification> _profile;
    Fields _editableFields = All;
    InvalidCountryBehavior _invalidCountryBehavior = InvalidCountryBehavior::ForceFallbackCountry;
};

} // namespace UI::Meta

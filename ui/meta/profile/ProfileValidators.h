#pragma once

#include "ui/meta/profile/IPlayerProfile.h"

namespace App {
class CountryDatabase;
}

namespace UI::Meta {

/// Checks a profile before it is saved. The profile must outlive the validator.
class AProfileValidatorBase {
public:
    static constexpr int kMinJerseyNumber = 1;
    static constexpr int kMaxJerseyNumber = 99;

    explicit AProfileValidatorBase(const IPlayerProfile& profile) : _profile(profile) {}
    virtual ~AProfileValidatorBase() = default;

    const IPlayerProfile& Profile() const { return _profile; }
    /// Stops at the first failed check.
    bool IsValid() const;
    /// Every check with its result and its value, for the log.
    virtual QString ToString() const;

    virtual bool IsValidLanguage() const = 0;
    virtual bool IsValidCountry() const = 0;
    virtual bool IsValidUsername() const = 0;
    bool IsValidJerseyNumber() const;

private:
    const IPlayerProfile& _profile;
};

/// Demands everything that a registered player must have.
class ProfileCompletenessValidator : public AProfileValidatorBase {
public:
    enum class ValidationErrors { None = 0, UsernameEmpty = 1, UsernameErrors = UsernameEmpty };

    /// In UTF-16 units.
    static constexpr int kMaxUsernameLength = 12;

    ProfileCompletenessValidator(const IPlayerProfile& profile, const App::CountryDatabase& countryDb)
        : AProfileValidatorBase(profile), _countryDb(countryDb) {}

    QString ToString() const override;
    bool IsValidLanguage() const override;
    bool IsValidCountry() const override;
    bool IsValidUsername() const override;

    bool IsUsernameEmpty() const;
    ValidationErrors Errors() const;

private:
    const App::CountryDatabase& _countryDb;
};

/// For a player who has not registered yet: any text will do, even an empty one, and only the jersey number is limited.
class ProfileCorrectnessValidator : public AProfileValidatorBase {
public:
    using AProfileValidatorBase::AProfileValidatorBase;

    bool IsValidLanguage() const override { return true; }
    bool IsValidCountry() const override { return true; }
    bool IsValidUsername() const override { return true; }
};

} // namespace UI::Meta

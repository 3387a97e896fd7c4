/*
 * Checks a profile's language, country, username and jersey number. The base class combines the
 * checks and describes them for the log, while the derived validators decide how strict the first
 * three are. The profile is read anew on each call, so results follow its changes.
 */
#include "ui/meta/profile/ProfileValidators.h"

#include "app/countries/CountryDatabase.h"

#include <QStringList>

namespace UI::Meta {
namespace {

QString Describe(const QString& check, bool result, const QString& value) {
    // One arg call fills all places in a single pass, so a username that contains "%1" stays as it
    // is. A result looks like "IsValidUsername: True[Ann]".
    return QStringLiteral("%1: %2[%3]").arg(check, QLatin1String(result ? "True" : "False"), value);
}

} // namespace

bool AProfileValidatorBase::IsValid() const {
    return IsValidLanguage() && IsValidCountry() && IsValidUsername() && IsValidJerseyNumber();
}

bool AProfileValidatorBase::IsValidJerseyNumber() const {
    return _profile.JerseyNumber() >= kMinJerseyNumber && _profile.JerseyNumber() <= kMaxJerseyNumber;
}

QString AProfileValidatorBase::ToString() const {
    // Runs all four checks, unlike IsValid, so the log shows every failure at once.
    const QStringList checks{
        Describe("IsValidLanguage", IsValidLanguage(), _profile.Language()),
        Describe("IsValidCountry", IsValidCountry(), _profile.Country()),
        Describe("IsValidUsername", IsValidUsername(), _profile.Username()),
        Describe("IsValidJerseyNumber", IsValidJerseyNumber(), QString::number(_profile.JerseyNumber())),
    };
    return checks.join(", ");
}

QString ProfileCompletenessValidator::ToString() const {
    return AProfileValidatorBase::ToString() + ", " +
           Describe("IsUsernameEmpty", IsUsernameEmpty(), Profile().Username());
}

bool ProfileCompletenessValidator::IsValidLanguage() const {
    return !Profile().Language().trimmed().isEmpty();
}

bool ProfileCompletenessValidator::IsValidCountry() const {
    // Asks for null instead of a fallback country, since a fallback would make any unknown code
    // pass.
    return _countryDb.FindByCode(Profile().Country(), App::CountryDatabase::FallbackValue::Null) != nullptr;
}

bool ProfileCompletenessValidator::IsValidUsername() const {
    return !IsUsernameEmpty() && Profile().Username().size() <= kMaxUsernameLength;
}

bool ProfileCompletenessValidator::IsUsernameEmpty() const {
    return Profile().Username().isEmpty();
}

ProfileCompletenessValidator::ValidationErrors ProfileCompletenessValidator::Errors() const {
    // Reports an empty username only; failures of the other checks show in IsValid and ToString.
    return IsUsernameEmpty() ? ValidationErrors::UsernameEmpty : ValidationErrors::None;
}

} // namespace UI::Meta

/*
 * Keeps a player's edits apart from the profile they belong to. Each setter stores a value only if
 * it differs from the profile's, and each getter shows the edit for the local player or else the
 * profile's own value. The underlying profile is never written.
 */
#include "ui/meta/profile/ProfileModification.h"

#include <utility>

namespace UI::Meta {
namespace {

template <typename Value>
std::optional<Value> UnlessEqual(std::optional<Value> edit, const Value& original) {
    // An empty optional never equals a value, so it passes through as no edit. With 7 in the
    // profile, setting 10 stores an edit and setting 7 afterwards removes it.
    if (edit == original)
        edit.reset();
    return edit;
}

} // namespace

// The profile must not be null, since every getter dereferences it.
ProfileModification::ProfileModification(PlayerProfilePtr profile) : _profile(std::move(profile)) {}

QString ProfileModification::Username() const {
    return Shown(_username, _profile->Username());
}

QString ProfileModification::Language() const {
    return Shown(_language, _profile->Language());
}

QString ProfileModification::Country() const {
    return Shown(_country, _profile->Country());
}

int ProfileModification::JerseyNumber() const {
    return Shown(_jerseyNumber, _profile->JerseyNumber());
}

void ProfileModification::SetUsername(std::optional<QString> username) {
    // Compares with the underlying profile, not with the shown name, which may already be an edit.
    _username = UnlessEqual(std::move(username), _profile->Username());
}

void ProfileModification::SetLanguage(std::optional<QString> language) {
    _language = UnlessEqual(std::move(language), _profile->Language());
}

void ProfileModification::SetCountry(std::optional<QString> country) {
    _country = UnlessEqual(std::move(country), _profile->Country());
}

void ProfileModification::SetJerseyNumber(std::optional<int> jerseyNumber) {
    _jerseyNumber = UnlessEqual(jerseyNumber, _profile->JerseyNumber());
}

} // namespace UI::Meta

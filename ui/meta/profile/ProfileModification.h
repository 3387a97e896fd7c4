#pragma once

#include "ui/meta/profile/IPlayerProfile.h"

#include <optional>

namespace UI::Meta {

/// A player's edits on top of a profile. Copies are independent; edits of another player's profile never show.
class ProfileModification : public IPlayerProfile {
public:
    explicit ProfileModification(PlayerProfilePtr profile);

    bool IsLocalPlayer() const override { return _profile->IsLocalPlayer(); }
    QString UserId() const override { return _profile->UserId(); }
    QString CurrentTeamId() const override { return _profile->CurrentTeamId(); }
    int Level() const override { return _profile->Level(); }
    const Proto::Profile::ProfileStatsMessage& Stats() const override { return _profile->Stats(); }

    QString Username() const override;
    QString Language() const override;
    QString Country() const override;
    int JerseyNumber() const override;

    /// No value, or the one that the profile has anyway, takes the edit back.
    void SetUsername(std::optional<QString> username);
    void SetLanguage(std::optional<QString> language);
    void SetCountry(std::optional<QString> country);
    void SetJerseyNumber(std::optional<int> jerseyNumber);

private:
    template <typename Value>
    Value Shown(const std::optional<Value>& edit, Value original) const {
        return IsLocalPlayer() && edit ? *edit : original;
    }

    PlayerProfilePtr _profile;
    std::optional<QString> _username;
    std::optional<QString> _language;
    std::optional<QString> _country;
    std::optional<int> _jerseyNumber;
};

} // namespace UI::Meta

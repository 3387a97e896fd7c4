/*
 * Adapts a server record to the profile interface, for the player's own response and for other
 * players' responses alike. Each getter reads the record when it is called, so nothing is cached.
 * A Record type needs all the accessors used here, under the same names.
 */
#pragma once

#include "ui/meta/profile/IPlayerProfile.h"

#include <utility>

namespace UI::Meta {

/// A profile that reads a shared record of the server, so that patches of the record show through.
template <typename Record>
class RecordedProfile : public IPlayerProfile {
public:
    // The response must not be null. Whether it is the local player is settled here and does not
    // change with the record.
    RecordedProfile(std::shared_ptr<const Record> response, bool isLocalPlayer)
        : _response(std::move(response)), _isLocalPlayer(isLocalPlayer) {}

    bool IsLocalPlayer() const override { return _isLocalPlayer; }
    QString UserId() const override { return QString::fromStdString(_response->userid()); }
    QString CurrentTeamId() const override { return QString::fromStdString(_response->currentteamid()); }
    QString Username() const override { return QString::fromStdString(_response->username()); }
    QString Language() const override { return QString::fromStdString(_response->language()); }
    QString Country() const override { return QString::fromStdString(_response->country()); }
    int Level() const override { return _response->level(); }
    // The reference points into the record, so it must not be used after the last owner of the
    // record is gone.
    const Proto::Profile::ProfileStatsMessage& Stats() const override { return _response->stats(); }
    int JerseyNumber() const override { return _response->kitnumber(); }

private:
    std::shared_ptr<const Record> _response;
    bool _isLocalPlayer;
};

// The own response belongs to the local player by definition, so callers need not pass the flag.
class MyPlayerProfile : public RecordedProfile<Proto::Profile::GetMyProfileResponse> {
public:
    explicit MyPlayerProfile(std::shared_ptr<const Proto::Profile::GetMyProfileResponse> response)
        : RecordedProfile(std::move(response), true) {}
};

using OtherPlayersProfile = RecordedProfile<Proto::Profile::GetOtherProfileResponse>;

} // namespace UI::Meta

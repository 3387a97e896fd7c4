#pragma once

#include "proto/Messages.h"

#include <QString>

#include <memory>

namespace UI::Meta {

/// A read-only view of a player, the signed-in one or another.
class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;

    virtual bool IsLocalPlayer() const = 0;
    virtual QString UserId() const = 0;
    /// Empty without a team.
    virtual QString CurrentTeamId() const = 0;
    /// Empty until the player has registered.
    virtual QString Username() const = 0;
    /// The language's name in the language list.
    virtual QString Language() const = 0;
    /// A code or region name that the country table resolves.
    virtual QString Country() const = 0;
    virtual int Level() const = 0;
    virtual const Proto::Profile::ProfileStatsMessage& Stats() const = 0;
    virtual int JerseyNumber() const = 0;
};

using PlayerProfilePtr = std::shared_ptr<const IPlayerProfile>;

} // namespace UI::Meta

#pragma once

#include "engine/Text.h"
#include "network/StateManager.h"

namespace UI::Match {

inline bool IsOwnTeam(const Proto::Match::MatchTeam& team) {
    return !team.teamid().empty() && Engine::ToQt(team.teamid()) == Network::StateManager::Instance().GetPlayerTeamID();
}

/// The player's side of a match's header or state; null in a match of two other teams.
template <class AnyMatch>
const Proto::Match::MatchTeam* OwnTeamIn(const AnyMatch& match) {
    if (IsOwnTeam(match.hometeam()))
        return &match.hometeam();
    return IsOwnTeam(match.awayteam()) ? &match.awayteam() : nullptr;
}

} // namespace UI::Match

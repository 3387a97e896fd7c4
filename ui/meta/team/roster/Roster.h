#pragma once

#include "proto/Messages.h"

#include <QString>

#include <chrono>
#include <optional>
#include <vector>

class QQuickItem;

/// What the own team's roster and that of any other team have in common.
namespace UI::Meta::Roster {

/// Higher levels first, and within a level by name in code-unit order.
bool ComparePlayers(const Proto::Team::TeamPlayer& first, const Proto::Team::TeamPlayer& second);

/// The players of `team` in the order of its rows.
std::vector<Proto::Team::TeamPlayer> SortedPlayers(const Proto::Team::GetTeamResponse& team);

/// Empties `content` for the rows of `team`, and gives the players in the order of those rows.
std::vector<Proto::Team::TeamPlayer> BeginTable(const Proto::Team::GetTeamResponse& team, QQuickItem* content);

bool IsCaptain(const Proto::Team::GetTeamResponse& team, const std::string& userId);

/// The whole minutes since a sign-in; nothing when its time cannot be read.
std::optional<std::chrono::minutes> Absence(const Proto::Team::TeamPlayer& player);
/// "59m", "23h", "8D".
QString AbsenceText(std::chrono::minutes absence);

/// Both ask first. A kicked player's row goes at once, and comes back if the server refuses.
void LeaveTeam();
void KickPlayer(const Proto::Team::TeamPlayer& player, QQuickItem* row);

} // namespace UI::Meta::Roster

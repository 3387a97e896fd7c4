/*
 * Keeps a team's member list, its captain and each member's link back to the team in step, and
 * sums up figures over members and facilities.
 */
#include "standin/world/Team.h"

#include <algorithm>

namespace Standin {

void Team::Add(Player& player) {
    // Leaving first ensures that a player is never listed by two teams.
    if (player.team)
        player.team->Remove(player);
    members.push_back(&player);
    player.team = this;
    if (!captain)
        captain = &player;
}

void Team::Remove(Player& player) {
    std::erase(members, &player);
    player.team = nullptr;
    // Runs after the erase, so the leaver cannot be chosen. On equal levels the earlier member
    // wins.
    if (captain == &player)
        captain = members.empty() ? nullptr : std::ranges::max(members, {}, &Player::level);
}

int Team::SumLevel() const {
    int sum = 0;
    for (const Player* member : members)
        sum += member->level;
    return sum;
}

int Team::StadiumLevel() const {
    int sum = 0;
    for (const auto& entry : facilities)
        sum += entry.second.level;
    return sum;
}

std::int64_t Team::SeasonPower() const {
    std::int64_t sum = 0;
    for (const Player* member : members)
        sum += member->seasonPower;
    return sum;
}

} // namespace Standin

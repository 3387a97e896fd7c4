/*
 * Keeps the score sheet of a match: floors follow one another without gaps, and sums over them
 * give the score and the best players. A floor stays open until its winner is set, so OpenFloor
 * finds the next one to decide by list order, not by time.
 */
#include "standin/world/Match.h"

#include <algorithm>

namespace Standin {

int FloorSide::Power() const {
    int sum = 0;
    for (const FloorPlayer& seat : players)
        sum += seat.power;
    return sum;
}

FloorPlayer& FloorSide::Seat(Player& player) {
    for (FloorPlayer& seat : players) {
        if (seat.player == &player)
            return seat;
    }
    // Growing the vector can move the seats, so references from earlier Seat calls must not be
    // kept.
    return players.emplace_back(FloorPlayer{&player, 0, {}});
}

void Match::AddFloor() {
    const Instant floorStart = floors.empty() ? start : floors.back().end;
    Floor& floor = floors.emplace_back();
    // The new floor is already counted, so the first one gets number 0.
    floor.id = id + "-floor-" + std::to_string(floors.size() - 1);
    floor.start = floorStart;
    floor.end = floorStart + Floor::kLength;
}

int Match::Score(int side) const {
    int sum = 0;
    for (const Floor& floor : floors)
        sum += floor.sides.at(side).score;
    return sum;
}

std::optional<int> Match::SideOf(const Team* team) const {
    for (const int side : {kHome, kAway}) {
        if (teams.at(side) == team)
            return side;
    }
    return std::nullopt;
}

Floor* Match::OpenFloor() {
    const auto open = std::ranges::find(floors, false, &Floor::Decided);
    return open == floors.end() ? nullptr : &*open;
}

std::vector<FloorPlayer> Match::BestPlayers() const {
    constexpr std::size_t kPodium = 3;
    FloorSide everyone;
    for (const Floor& floor : floors) {
        for (const FloorSide& side : floor.sides) {
            for (const FloorPlayer& seat : side.players)
                everyone.Seat(*seat.player).power += seat.power;
        }
    }
    std::vector<FloorPlayer> best;
    while (best.size() < kPodium && !everyone.players.empty()) {
        // The strongest is taken out each round; on equal power the one seated first goes first,
        // as max_element returns the first maximum.
        const auto next = std::ranges::max_element(everyone.players, {}, &FloorPlayer::power);
        best.push_back(*next);
        everyone.players.erase(next);
    }
    return best;
}

} // namespace Standin

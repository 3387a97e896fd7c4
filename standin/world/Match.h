#pragma once

#include "standin/world/Team.h"

#include <array>
#include <set>

namespace Standin {

inline constexpr int kHome = 0;
inline constexpr int kAway = 1;

struct FloorPlayer {
    Player* player = nullptr;
    int power = 0;
    std::string emoji;
};

struct FloorSide {
    static constexpr int kOwners = 2;

    /// The first `kOwners` own the floor; the others assist.
    std::vector<FloorPlayer> players;
    int score = 0;

    int Power() const;
    /// Puts the player on the floor if they are not on it yet.
    FloorPlayer& Seat(Player& player);
};

struct Floor {
    static constexpr std::chrono::seconds kLength{60};

    std::string id;
    Instant start;
    Instant end;
    std::array<FloorSide, 2> sides;
    Proto::Match::MatchSide winner = Proto::Match::MATCH_SIDE_DEFAULT;

    bool Decided() const { return winner != Proto::Match::MATCH_SIDE_DEFAULT; }
};

struct Match {
    static constexpr int kRegularFloors = 9;
    static constexpr int kMostFloors = 12;

    /// A side of a later cup match that this match fills.
    struct Place {
        Match* match = nullptr;
        int side = kHome;
    };

    std::string id;
    Proto::Match::MatchType type = Proto::Match::LEAGUE;
    /// Of a cup match; both cups number their rounds alike.
    Proto::Match::WorldCupRound round = Proto::Match::WORLD_CUP_ROUND_DEFAULT;
    int seasonDay = 0;
    Instant start;
    std::array<Team*, 2> teams{};
    std::vector<Floor> floors;
    Proto::Match::MatchStatus status = Proto::Match::SCHEDULED;
    Place winnerGoesTo;
    Place loserGoesTo;
    bool liveBonusClaimed = false;
    /// Only a match in which the signed-in player spun brings them a reward.
    bool playerSpun = false;

    void AddFloor();
    int Score(int side) const;
    int Leader() const { return Score(kHome) >= Score(kAway) ? kHome : kAway; }
    bool Finished() const { return status == Proto::Match::FINISHED; }
    std::optional<int> SideOf(const Team* team) const;
    /// The first floor that is not decided: the running one while the match is live.
    Floor* OpenFloor();
    /// Up to three players with their power over all floors, the best first.
    std::vector<FloorPlayer> BestPlayers() const;
};

} // namespace Standin

#pragma once

#include "standin/world/Instant.h"

#include <cstdint>
#include <map>
#include <string>

namespace Standin {

struct Team;

struct Medals {
    int gold = 0;
    int silver = 0;
    int bronze = 0;

    int Points() const { return 3 * gold + 2 * silver + bronze; }
};

/// What anyone can learn about a player. The signed-in player also has an `Account`.
struct Player {
    std::string id;
    std::string name;
    std::string country = "USA";
    std::string language = "English";
    std::string referralCode;
    int kitNumber = 10;
    bool bot = false;
    bool online = false;
    Instant lastLogin;
    Team* team = nullptr;

    int level = 1;
    std::int64_t experience = 0;
    std::int64_t seasonPower = 0;
    std::int64_t totalPower = 0;
    int seasonScore = 0;
    int totalScore = 0;
    int jackpots = 0;
    int gamesWon = 0;
    int gamesLost = 0;
    int seasonDonation = 0;
    int totalDonation = 0;
    Medals seasonMedals;
    Medals medals;
    /// By the name of the competition's `TrophySettingsId`.
    std::map<std::string, Medals> trophies;

    /// The total experience at which a level begins.
    static std::int64_t ExperienceFor(int level) { return std::int64_t{250} * level * (level - 1); }

    void SetLevel(int newLevel) {
        level = newLevel;
        experience = ExperienceFor(newLevel);
    }
};

} // namespace Standin

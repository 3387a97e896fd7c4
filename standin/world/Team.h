#pragma once

#include "proto/Messages.h"
#include "standin/world/Player.h"

#include <optional>
#include <vector>

namespace Standin {

struct Facility {
    int level = 0;
    std::optional<Instant> constructionEnd;

    void CompleteConstruction() {
        ++level;
        constructionEnd.reset();
    }
};

struct Team {
    static constexpr int kNoLeague = -1;

    std::string id;
    std::string name;
    std::string description;
    /// The name of a region of the rules.
    std::string region;
    std::string logoUrl;
    int league = kNoLeague;
    int minimalLevel = 1;
    int bricks = 0;
    int coins = 0;
    std::vector<Player*> members;
    Player* captain = nullptr;
    std::map<Proto::Settings::StadiumFacilityId, Facility> facilities;
    std::vector<Proto::Chat::ChatMessage> chat;

    void Add(Player& player);
    /// A captain who leaves hands over to the member of the highest level.
    void Remove(Player& player);

    int SumLevel() const;
    int StadiumLevel() const;
    std::int64_t SeasonPower() const;
};

} // namespace Standin

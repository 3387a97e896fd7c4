#pragma once

#include "proto/Messages.h"
#include "standin/world/Player.h"

#include <set>
#include <utility>
#include <vector>

namespace Standin {

struct Referral {
    const Player* player = nullptr;
    bool claimed = false;
};

/// The private state of the signed-in player.
struct Account {
    int energy = 0;
    int energyCap = 0;
    int rechargeSeconds = 0;
    Instant rechargedAt;
    int gems = 0;
    int gloves = 0;
    bool tutorialFinished = false;
    Instant registeredAt;
    Instant joinedTeamAt;

    bool ownsSeasonPass = false;
    int questPoints = 0;
    /// Progress by task id.
    std::map<std::string, int> dailyTasks;
    std::map<std::string, int> seasonTasks;
    /// The pass rewards handed out so far, as order and whether premium.
    std::set<std::pair<int, bool>> passRewards;

    /// Listed until claimed, and paid then.
    std::vector<Proto::Reward::GameReward> pendingRewards;
    std::vector<Proto::Reward::GameReward> claimedRewards;
    std::set<std::string> doubledRewardIds;
    std::vector<Proto::Gift::GiftMessage> gifts;
    /// The receivers on offer since the last triple Gift.
    std::vector<Proto::Match::GiftedPlayer> giftCandidates;

    std::set<std::string> transactions;
    std::set<std::string> boughtStarterOffers;
    std::set<std::string> boughtDailyOffers;
    std::set<std::string> socialVisits;
    std::string referredBy;
    std::vector<Referral> referrals;
};

} // namespace Standin

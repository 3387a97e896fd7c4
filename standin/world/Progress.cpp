/*
 * Moves everything the player earns into the account. Task progress yields quest points, quest
 * points unlock pass tiers, and tiers and level-ups become pending rewards through Grant. Nothing
 * in a reward counts until Claim moves it to the claimed ones and applies it, which can itself add
 * experience and so grant further rewards. Energy also grows with time, in RechargeEnergy.
 */
#include "standin/Refusal.h"
#include "standin/world/World.h"

#include <algorithm>

namespace Standin {

using Proto::Reward::GameReward;

namespace {

constexpr std::chrono::days kGiftKeepsFor{3};
// In seconds; pass rewards cannot shorten the recharge below this.
constexpr int kShortestRecharge = 30;

/// Adds to a task's progress and returns the quest points that this earns.
template <typename Task>
int Progress(const Task& task, int& count, int amount) {
    // Noted before the count changes, so points are paid only on the step that completes the task.
    // With a goal of 5, going from 4 by 3 stops at 5 and pays; the next call pays nothing.
    const bool wasDone = count >= task.count();
    count = std::min(task.count(), count + amount);
    return !wasDone && count >= task.count() ? task.questpoints() : 0;
}

} // namespace

GameReward& World::Grant(Proto::Reward::RewardType type, int energy, int gems,
                         const std::map<std::string, std::string>& metadata) {
    GameReward& reward = account.pendingRewards.emplace_back();
    reward.set_rewardid(NewId("reward"));
    reward.set_type(type);
    reward.set_rewardedenergy(energy);
    reward.set_rewardedhardcurrency(gems);
    reward.mutable_rewardmetadata()->insert(metadata.begin(), metadata.end());
    return reward;
}

// Claiming the same id again returns the stored reward without crediting it twice; an unknown id
// is refused.
const GameReward& World::Claim(const std::string& rewardId) {
    const auto pending = std::ranges::find(account.pendingRewards, rewardId, &GameReward::rewardid);
    if (pending != account.pendingRewards.end()) {
        // Copied before the erase, which destroys the pending element. The reference is to the
        // copy, so it is unaffected when ApplyPassReward grants new pending rewards.
        const GameReward& reward = account.claimedRewards.emplace_back(*pending);
        account.pendingRewards.erase(pending);
        Credit(reward.rewardedenergy(), reward.rewardedhardcurrency());
        ApplyPassReward(reward);
    }
    const auto claimed = std::ranges::find(account.claimedRewards, rewardId, &GameReward::rewardid);
    Require(claimed != account.claimedRewards.end(), Code::NotFound, "There is no such reward");
    return *claimed;
}

// Reads the amount that GrantPassRewards stored as text; without one it is 0. Plain energy and
// gems need nothing here, since Credit has already added them.
void World::ApplyPassReward(const GameReward& reward) {
    const auto text = reward.rewardmetadata().find("value");
    const int value = text == reward.rewardmetadata().end() ? 0 : std::atoi(text->second.c_str());
    const std::int64_t levelBegins = Player::ExperienceFor(me.level);
    switch (reward.type()) {
    case Proto::Reward::SP_ENERGY_CAP:
        account.energyCap += value;
        break;
    case Proto::Reward::SP_ENERGY_RECHARGE:
        // The value is a percentage: 10 turns 300 seconds into 270.
        account.rechargeSeconds = std::max(kShortestRecharge, account.rechargeSeconds * (100 - value) / 100);
        break;
    case Proto::Reward::SP_POWER_VALUE:
        GiveGift(Proto::Gift::POWER, value, nullptr);
        break;
    case Proto::Reward::SP_EXP_PERCENTAGE:
        // A percentage of the whole current level, not of what is left of it. Level 24 spans
        // 12,000, so 10 gives 1,200.
        GainExperience((Player::ExperienceFor(me.level + 1) - levelBegins) * value / 100);
        break;
    case Proto::Reward::SP_LEVEL_UP:
        // Adds the full distance between the levels, so progress within the level carries over:
        // 142,200 at level 24 becomes 154,200, which is 4,200 into level 25.
        GainExperience(Player::ExperienceFor(me.level + value) - levelBegins);
        break;
    default:
        break;
    }
}

// Adds in 64 bits so that the sum cannot overflow before Saturate narrows it. Energy may exceed
// the cap this way.
void World::Credit(int energy, int gems) {
    account.energy = Saturate(std::int64_t{account.energy} + energy);
    account.gems = Saturate(std::int64_t{account.gems} + gems);
}

void World::SpendGems(int gems) {
    Require(account.gems >= gems, Code::FailedPrecondition, "Not enough gems");
    account.gems -= gems;
}

void World::GiveGift(Proto::Gift::GiftType type, int value, const Player* giver) {
    Proto::Gift::GiftMessage& gift = account.gifts.emplace_back();
    gift.set_giftid(NewId("gift"));
    gift.set_expires(TimeText(now + kGiftKeepsFor));
    gift.set_type(type);
    gift.set_value(value);
    if (giver) {
        gift.set_giverid(giver->id);
        gift.set_giverusername(giver->name);
    }
}

// One gain can cross several levels, each with its own reward. From 0 at level 1, a gain of 1,600
// passes 500 and 1,500 and ends at level 3 with two rewards. The returned ones are copies; the
// originals wait to be claimed.
std::vector<GameReward> World::GainExperience(std::int64_t experience) {
    std::vector<GameReward> rewards;
    const auto& prize = rules.player().levelupreward();
    me.experience += experience;
    while (me.experience >= Player::ExperienceFor(me.level + 1)) {
        ++me.level;
        rewards.push_back(Grant(Proto::Reward::LEVEL_UP, prize.energy(), prize.hardcurrency(),
                                {{"level", std::to_string(me.level)}}));
    }
    return rewards;
}

void World::CountTowardsTasks(const std::string& taskId, int amount) {
    int earned = 0;
    for (const auto& task : rules.seasonpass().dailytasks()) {
        if (task.id() == taskId)
            earned += Progress(task, account.dailyTasks[taskId], amount);
    }
    for (const auto& task : rules.seasonpass().seasontasks()) {
        // Progress made before a season task unlocks is not counted.
        if (task.id() == taskId && task.unlockday() <= SeasonDay())
            earned += Progress(task, account.seasonTasks[taskId], amount);
    }
    if (earned > 0) {
        account.questPoints += earned;
        GrantPassRewards();
    }
}

// Can be repeated freely, since passRewards remembers each tier by order and premium. Premium
// tiers already reached are granted by the first call after the season pass is owned.
void World::GrantPassRewards() {
    for (const auto& tier : rules.seasonpass().rewards()) {
        const bool earned = tier.questpoints() <= account.questPoints && (!tier.premium() || account.ownsSeasonPass);
        // The emplace must stay behind the test of `earned`; otherwise a tier not yet reached
        // would be marked as granted.
        if (!earned || !account.passRewards.emplace(tier.order(), tier.premium()).second)
            continue;
        // Stays GENERIC when the name of the type is not known.
        auto type = Proto::Reward::GENERIC;
        Proto::Reward::RewardType_Parse(tier.type(), &type);
        const int value = static_cast<int>(tier.value());
        Grant(type, type == Proto::Reward::SP_ENERGY_VALUE ? value : 0,
              type == Proto::Reward::SP_HARD_CURRENCY ? value : 0,
              {{"order", std::to_string(tier.order())}, {"value", std::to_string(value)}, {"type", tier.type()}});
    }
}

void World::RechargeEnergy() {
    const std::chrono::seconds interval{std::max(1, account.rechargeSeconds)};
    const std::int64_t points = (now - account.rechargedAt) / interval;
    // Energy at or above the cap is left as it is, and waiting there saves up no points. A clock
    // that went backwards also just restarts the count.
    if (account.energy >= account.energyCap || points < 0) {
        account.rechargedAt = now;
        return;
    }
    account.energy = std::min(account.energyCap, Saturate(account.energy + points));
    // Advances by whole intervals to keep the remainder: after 700 seconds at 300 each, 2 points
    // are added and 100 seconds count towards the next.
    account.rechargedAt += points * interval;
}

// Clears first, so that a login counted as a daily task belongs to the new day. Season tasks keep
// their progress.
void World::BeginDay() {
    account.dailyTasks.clear();
    account.boughtDailyOffers.clear();
    CountTowardsTasks("login_days");
}

} // namespace Standin

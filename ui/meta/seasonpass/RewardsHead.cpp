#include "ui/meta/seasonpass/RewardsHead.h"

#include "network/StateManager.h"

namespace UI::Meta {

RewardsHead::Progress RewardsHead::GetSpRewardsProgressParms(const Proto::Profile::GetMyProfileResponse& profile) {
    std::map<int, int> thresholds;
    for (const auto& reward : Network::StateManager::Instance().GetGameSettings().seasonpass().rewards()) {
        if (reward.premium())
            thresholds[reward.order()] = reward.questpoints();
    }

    Progress progress{.points = profile.seasonpassquestpoints()};
    std::optional<int> reached;
    for (const auto& [order, threshold] : thresholds) {
        if (progress.points < threshold) {
            progress.fromPoints = reached.value_or(threshold);
            progress.maxPoints = threshold;
            break;
        }
        reached = threshold;
        ++progress.level;
    }
    return progress;
}

} // namespace UI::Meta

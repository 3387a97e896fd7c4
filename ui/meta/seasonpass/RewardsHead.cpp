/*
 * Works out how far the player has come in the season pass and rebuilds the page's progress bar
 * and reward rows from that. The settings give the ordered steps, the profile gives the points,
 * and the resulting level decides both the bar and which rows count as completed. Showing the page
 * draws at once from the profile at hand, then again after a successful refresh.
 */
#include "ui/meta/seasonpass/RewardsHead.h"

#include "engine/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "network/MyIAPManager.h"
#include "network/Saturate.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Terms.h"
#include "ui/match/hub/TopButtonsSeasonPassTicket.h"
#include "ui/meta/seasonpass/ProfileRefresh.h"
#include "ui/meta/seasonpass/RewardTab.h"

#include <cmath>
#include <map>

namespace UI::Meta {
namespace {

using Network::StateManager;

RewardTab::Reward RewardOf(const Proto::Settings::SeasonPassRewardSetting* setting) {
    if (!setting)
        return {};
    // NaN has no integer to stand for it, so it is shown as 0; other values go through Saturate to
    // become an int.
    const double value = setting->value();
    return {std::isnan(value) ? 0 : Network::Saturate(value), Engine::ToQt(setting->type())};
}

} // namespace

std::vector<RewardsHead::Step> RewardsHead::dualRewardsList() {
    // The map sorts by order and pairs the free and premium rewards that share one. If two rewards
    // have the same order and kind, the later one in the settings wins.
    std::map<int, Step> byOrder;
    for (const auto& reward : StateManager::Instance().GetGameSettings().seasonpass().rewards()) {
        // The step keeps the address of the reward, so the loop must take rewards by reference and
        // the result must not outlive the settings.
        Step& step = byOrder[reward.order()];
        (reward.premium() ? step.premium : step.free) = &reward;
    }

    std::vector<Step> steps;
    for (const auto& [order, step] : byOrder) {
        // With premium rewards at orders 0, 1 and 3 and only a free one at 2, the steps left are 1
        // and 3, which the track numbers 1 and 2.
        if (order >= 1 && step.premium)
            steps.push_back(step);
    }
    return steps;
}

// Stops at the first threshold not yet reached. With thresholds 100, 250 and 400, 300 points give
// level 2 between 250 and 400. 50 points give level 0 with both bounds 100, as no earlier
// threshold exists. 400 points give level 3 with both bounds left at 0.
RewardsHead::Progress RewardsHead::GetSpRewardsProgressParms(const Proto::Profile::GetMyProfileResponse& profile) {
    Progress progress{.points = profile.seasonpassquestpoints()};
    std::optional<int> reached;
    for (const Step& step : dualRewardsList()) {
        const int threshold = step.premium->questpoints();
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

bool RewardsHead::OwnsPass(const Proto::Profile::GetMyProfileResponse& profile) {
    // A pass bought for an earlier season does not count.
    return profile.purchasedseasonpassseason() == profile.currentseason();
}

void RewardsHead::Created() {
    QQuickItem* page = Engine::NamedParent(Engine::NamedParent(Item()));
    Engine::SetActive(Engine::Find(page, "TopPanelMask/TopPanel/Rewards/Bell"), false);

    Match::TopButtonsSeasonPassTicket::OnSeasonPassScreenShow.Subscribe(this, [this] {
        Render();
        RefreshProfile(this, [this] { Render(); });
    });
    // The page is kept made while hidden, and may be on display when the language changes.
    LocalizationManager::OnRenderTexts.Subscribe(this, [this] {
        if (_rendered)
            Render();
    });

    // A pass bought on this page opens the locks as soon as the server has confirmed it.
    Network::MyIAPManager::OnPendingPurchaseStatusChange.Subscribe(this, [this, page](bool pending) {
        // A hidden page can be skipped, because it is drawn anew when it is next shown.
        if (!pending && Engine::IsShown(page))
            Render();
    });
}

void RewardsHead::Render() {
    _rendered = true;
    const Network::ProfilePtr profile = StateManager::Instance().GetUserProfile();
    const bool owned = OwnsPass(*profile);
    const Progress progress = GetSpRewardsProgressParms(*profile);

    RenderProgress(progress);
    Engine::SetActive(Find("SeasonPassColumn/lock"), !owned);
    RenderTrack(progress.level, owned);
}

void RewardsHead::RenderProgress(const Progress& progress) {
    auto* level = Find<Engine::Label>("Level/Text");
    auto* points = Find<Engine::Label>("ProgressBar/Text");
    auto* fill = Find<Engine::Picture>("ProgressBar/Fill");

    // A zero upper bound means that no threshold lies ahead, which is also the case for an empty
    // track.
    if (progress.maxPoints == 0) {
        level->SetText(Term("game.seasonPassScreen.rewards.max"));
        points->SetText(QString::number(progress.points));
        fill->SetFillAmount(1);
        return;
    }
    // Held as double so that the division below keeps its fraction: 300 points between 250 and 400
    // fill a third. Equal bounds, as before the first threshold, give an empty bar instead of a
    // division by zero.
    const double from = progress.fromPoints;
    const double range = progress.maxPoints - from;
    level->SetText(QString::number(progress.level + 1));
    points->SetText(Format("{0} / {1}", progress.points, progress.maxPoints));
    fill->SetFillAmount(range == 0 ? 0 : (progress.points - from) / range);
}

void RewardsHead::RenderTrack(int level, bool owned) {
    QQuickItem* track = Engine::Find(Engine::NamedParent(Item()), "Scroll View/Viewport/Content");
    // The rows are built afresh on every call, so the old ones must go first or the track would
    // grow.
    Engine::DestroyChildren(track);

    int index = 0;
    for (const Step& step : dualRewardsList()) {
        // The level counts steps of this same list, so at level 2 the rows with index 0 and 1 are
        // completed and index 1 is the last completed. At level 0 no row is.
        const bool completed = index < level;
        auto* row = Engine::Instantiate<RewardTab>(_rewardTabPrefab, track);
        row->SetOrder(index + 1);
        row->SetQuestPoints(step.premium->questpoints());
        row->SetCompleded(completed);
        row->PremiumLocked = !owned;
        row->CompletedFree = completed;
        row->CompletedPremium = completed;
        row->LastCompleted = level == index + 1;
        // Comes after the flags are set, since it reads them. Every second row, starting with the
        // second, is dark.
        row->Render(RewardOf(step.free), RewardOf(step.premium), index % 2 == 1);
        ++index;
    }
}

} // namespace UI::Meta

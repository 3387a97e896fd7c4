/*
 * Makes the ad objects from the shop's ad packs and ties the video service's events to what
 * follows a reward. Callers wait for the objects through OnAdManagerInitialized, which runs a
 * callback at once after set-up and keeps it until then otherwise. The actions for a match reward
 * queue up at launch and run when that ad succeeds; a closed or failed video empties the queue.
 */
#include "ui/shell/ads/AdManager.h"

#include "network/StateManager.h"
#include "platform/telemetry/AttributionService.h"
#include "ui/localization/Terms.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/shell/analytics/AnalyticsUtil.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Ads {
namespace {

namespace Log = Engine::Log;
using Network::StateManager;

/// A limited placement whose reward sets off one of the shop's bursts.
std::unique_ptr<AdObjectLimited> MakeShopAd(const Proto::Settings::AdPack& pack, void (Meta::ShopEffect::*burst)()) {
    auto ad = std::make_unique<AdObjectLimited>(pack);
    // The burst is optional: without a ShopEffect in the scene, the ad is made all the same, and
    // an effect that appears later is not subscribed.
    if (auto* effect = Engine::TryFindOfType<Meta::ShopEffect>())
        ad->OnAdSuccessful.Subscribe(effect, burst);
    return ad;
}

} // namespace

void AdManager::OnAdManagerInitialized(const QObject* owner, std::function<void()> callback) {
    if (_initialized)
        callback();
    else
        _onAdManagerInitialized.Subscribe(owner, std::move(callback));
}

void AdManager::LaunchDoubleMatchRewardAd(const QString& rewardId, std::function<void()> onSuccessful) {
    // Queued before the launch, so that the action is already there when the ad succeeds.
    _matchRewardedActions.push_back(std::move(onSuccessful));
    if (_matchRewardAd)
        _matchRewardAd->LaunchAd({{"rewardId", rewardId}});
}

void AdManager::Created() {
    Platform::RewardedVideoService& ads = Platform::Ads();
    ads.OnInitialized.Subscribe(this, [] {
        Log::Info("The ad service is initialised");
        Platform::Ads().ValidateIntegration();
    });
    ads.OnOpened.Subscribe(this, [] { Log::Info("A rewarded video has opened"); });
    ads.OnRewarded.Subscribe(this, &AdManager::OnVideoRewarded);
    ads.OnShowFailed.Subscribe(this, &AdManager::OnShowFailed);
    // What still waits then belongs to an abandoned video, and must not run at the success of a later one.
    ads.OnClosed.Subscribe(this, [this] { _matchRewardedActions.clear(); });
    InitAdObjects();
}

void AdManager::InitAdObjects() {
    for (const auto& pack : StateManager::Instance().GetGameSettings().shop().adpacks())
        AddAdObject(pack);
    // Set before the callbacks run, so that one which calls OnAdManagerInitialized again is served
    // at once. The event is emptied before it is raised, which leaves no callback behind to run
    // twice.
    _initialized = true;
    std::exchange(_onAdManagerInitialized, {}).Raise();
}

// A later pack with the same id replaces the ad object of the earlier one.
void AdManager::AddAdObject(const Proto::Settings::AdPack& pack) {
    if (pack.id() == "Ad.Pack.Energy") {
        _energyAd = MakeShopAd(pack, &Meta::ShopEffect::AnimateShopEnergy);
    } else if (pack.id() == "Ad.Pack.HardCurrency") {
        _currencyAd = MakeShopAd(pack, &Meta::ShopEffect::AnimateShopGem);
    } else if (pack.id() == "Ad.Pack.MatchReward") {
        _matchRewardAd = std::make_unique<AdObject>(pack);
        _matchRewardAd->OnAdSuccessful.Subscribe(this, &AdManager::RunMatchRewardedActions);
    } else {
        Log::Info("Unused adPack: {0}", pack.id());
    }
}

void AdManager::RunMatchRewardedActions() {
    while (!_matchRewardedActions.empty()) {
        // Taken off the queue before it runs, so an action may itself queue another or clear the
        // queue. The loop checks again each time and also runs what was added meanwhile.
        const std::function<void()> action = std::move(_matchRewardedActions.front());
        _matchRewardedActions.pop_front();
        if (action)
            action();
    }
}

void AdManager::OnVideoRewarded(const QString& placement) {
    constexpr double kProfileRefreshDelay = 1;

    Log::Info("User should be rewarded by now, fetch profile with a small delay");
    // Nothing is granted here; the profile is fetched again after the delay so that the reward can
    // show up in it.
    After(kProfileRefreshDelay, [] { StateManager::Instance().FetchUserAsync(); });
    AnalyticsUtil::analyticsEvent("ad_view", "placement", placement);
    Platform::Attribution().SendEvent("ad_view", "placement", placement);
}

void AdManager::OnShowFailed(const QString& description) {
    // Emptied here too, so that the action of a video that never showed does not run when a later
    // one succeeds.
    _matchRewardedActions.clear();
    Log::Info("Failed to show video");
    Log::Info("{0}", description);
    Engine::FindOfType<Popup::PopupManager>()->CreateErrorPopup(Term("misc.popups.error.adVideo"));
}

} // namespace UI::Ads

/*
 * Plays rewarded videos in a running game and checks what they leave behind: remaining views,
 * cool-down, reported events and reward callbacks. A test launches a video, then closes it early
 * or lets its full length pass, and compares the manager's state with the profile, the preferences
 * and the analytics. Preferences that the manager reads at its start have to be written between
 * Prepare and StartGame.
 */
#include "ui/shell/ads/AdManager.h"

#include "platform/Services.h"
#include "tests/support/GameTest.h"
#include "ui/shell/system/VideoPlaceholder.h"

namespace UI::Ads {
namespace {

using Platform::Services;

constexpr int kVideoEnergy = 15;
constexpr double kEnergyCoolDown = 3600;

class RewardedAds : public Testing::GameTest {
protected:
    // Needs the game scene, so StartGame has to come first. The manager is looked up anew on each
    // call, which keeps the helpers valid after a restart.
    static AdManager& Manager() { return *Engine::FindOfType<AdManager>(); }
    static AdObjectLimited& EnergyAd() { return *Manager().EnergyAd(); }

    void WatchToTheEnd() {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(Shown("RewardedVideo/Video"));
        FastForward(VideoPlaceholder::kLengthSeconds);
        WaitGone("RewardedVideo/Video");
    }
};

// Two launches but one full view: remaining views fall from 3 to 2, and a single ad_view event is
// reported to both services. The currency ad keeps its own count of 3.
TEST_F(RewardedAds, AWatchedVideoIsReportedAndItsRewardFetchedButAnAbandonedOneCostsNoView) {
    StartGame();
    const int energy = State().GetUserProfile()->energy();

    EnergyAd().LaunchAd();
    Tap("RewardedVideo/CloseButton");
    EnergyAd().LaunchAd();
    WatchToTheEnd();
    Wait(1.1);

    EXPECT_EQ(State().GetUserProfile()->energy(), energy + kVideoEnergy);
    EXPECT_EQ(EnergyAd().RemainingAds(), 2);
    EXPECT_EQ(Manager().CurrencyAd()->RemainingAds(), 3);
    const QStringList view{"ad_view placement=Ad.Pack.Energy"};
    EXPECT_EQ(Services::Current().analytics.Events().filter("ad_view"), view);
    EXPECT_EQ(Services::Current().attribution.Events().filter("ad_view"), view);
}

TEST_F(RewardedAds, TheThirdRewardStartsACoolDownThatOutlivesTheRun) {
    StartGame();
    for (int view = 0; view < AdObjectLimited::NUMBER_OF_ADS; ++view) {
        EXPECT_TRUE(EnergyAd().Ready());
        EnergyAd().LaunchAd();
        WatchToTheEnd();
    }

    StartGame();
    SkipWallTime(kEnergyCoolDown - 10);
    EnergyAd().LaunchAd();
    EXPECT_FALSE(Shown("RewardedVideo/Video"));
    EXPECT_EQ(EnergyAd().RemainingAds(), 0);
    // At most 10 of the 3600 seconds are left, less what the restart has used up, so anything from
    // 6 to 10 is accepted.
    EXPECT_NEAR(EnergyAd().AdsWatchedRemainingTime(), 8, 2);

    SkipWallTime(10);
    EnergyAd().LaunchAd();
    EXPECT_TRUE(Shown("RewardedVideo/Video"));
    // The expired cool-down restores the full count at launch. It is still 3 because this video
    // has not been watched to its end.
    EXPECT_EQ(Platform::Prefs().GetInt("Ad.Pack.Energy_count"), 3);
}

TEST_F(RewardedAds, AStoredTimeIsReadAsUtcAndAnUnreadableOneMeansNoCoolDown) {
    Prepare();
    // The day 20 makes it plain that the month comes first in the stored format.
    Platform::Prefs().SetString("Ad.Pack.Energy_time", "05/20/2026 14:03:07");
    Platform::Prefs().SetString("Ad.Pack.HardCurrency_time", "yesterday");
    Platform::Prefs().SetInt("Ad.Pack.HardCurrency_count", 0);
    StartGame();

    EXPECT_EQ(EnergyAd().AdsWatchedTime(), QDateTime({2026, 5, 20}, {14, 3, 7}, Qt::UTC));
    EXPECT_EQ(Manager().CurrencyAd()->RemainingAds(), 3);
}

// Four launches, two callbacks: the closed video and the one without inventory drop theirs for
// good, so they must not run when a later video completes. The launch made while a video is
// already playing joins it, and both callbacks run in launch order.
TEST_F(RewardedAds, OnlyTheCallbacksOfAWatchedDoubleRewardVideoRun) {
    StartGame();
    QStringList doubled;
    const auto launch = [&](const QString& rewardId) {
        // The id is captured by copy because the callback runs long after launch has returned.
        Manager().LaunchDoubleMatchRewardAd(rewardId, [&doubled, rewardId] { doubled.append(rewardId); });
    };

    launch("abandoned");
    Tap("RewardedVideo/CloseButton");

    Services::Current().ads.SimulateInventory(false);
    launch("never shown");
    Wait(0.5);
    EXPECT_TRUE(Texts().contains("The video could not be played. Please try again later."));
    Services::Current().ads.SimulateInventory(true);

    const auto grantWin = [](Standin::World& world) {
        return world.Grant(Proto::Reward::AFTER_MATCH, 25, 10).rewardid();
    };
    const QString watched = Engine::ToQt(Server().WithWorld(grantWin));
    launch(watched);
    launch("second");
    WatchToTheEnd();

    EXPECT_EQ(doubled, (QStringList{watched, "second"}));
}

} // namespace
} // namespace UI::Ads

/*
 * Starts the game against the test server and compares what the push and analytics services
 * recorded with what the server received and the log shows. The first test raises a token refresh
 * while the game is running. The second runs the game twice and takes the platform dependencies
 * away before the second start.
 */
#include "platform/Services.h"
#include "tests/support/GameTest.h"
#include "ui/shell/analytics/AnalyticsUtil.h"

namespace Network {
namespace {

using Platform::Services;
using UI::AnalyticsUtil;
using PushAndAnalytics = Testing::GameTest;

TEST_F(PushAndAnalytics, EveryPushTokenReachesTheServerAndNoneTheLog) {
    StartGame();
    Platform::Push().OnTokenReceived.Raise("refreshed-token");
    Step(2);

    std::vector<std::string> tokens;
    for (const auto& request :
         Server().Requests<Proto::Auth::RegisterPushNotificationsRequest>("RegisterPushNotifications")) {
        tokens.push_back(request.pushnotificationregtoken());
        EXPECT_EQ(log.Count(tokens.back()), 0);
    }
    // The match is exact and ordered, so a token registered twice would fail it as much as a
    // missing one.
    EXPECT_THAT(tokens, testing::ElementsAre(Services::Current().push.Token().toStdString(), "refreshed-token"));
    EXPECT_EQ(Services::Current().push.Topics(), QStringList{"season_start"});
}

TEST_F(PushAndAnalytics, BothStayOffInARunWhoseDependenciesAreMissingWhateverAnEarlierRunStored) {
    StartGame();
    AnalyticsUtil::analyticsEvent("claim_generic_reward", "gems", 0, "energy", 25);
    EXPECT_EQ(Services::Current().analytics.Events(), QStringList{"claim_generic_reward gems=0 energy=25"});
    log.Expect("Logging claim_generic_reward with gems of 0 and energy of 25");

    Prepare();
    // This has to come before StartGame, so that the second start already finds the dependencies
    // missing.
    Services::Current().analytics.SimulateDependencies(Platform::DependencyStatus::Unavailable);
    log.Expect("Unavailable");
    StartGame();
    AnalyticsUtil::analyticsEvent("completed_match_onboarding_1");

    EXPECT_TRUE(Services::Current().analytics.Events().isEmpty());
    EXPECT_TRUE(Services::Current().push.Topics().isEmpty());
}

} // namespace
} // namespace Network

/*
 * Checks how the game moves between its scenes over time: polling, recovery from failed fetches,
 * restarts after idleness, the back-off between restarts, and the checks made at a start. The
 * tests advance game time and the device's clock separately, since some waits follow one and some
 * the other. They then judge by the current scene, the number of requests, the log and the stored
 * settings.
 */
#include "engine/time/WallClock.h"
#include "network/state/RestartBackOff.h"
#include "tests/network/StateTest.h"
#include "ui/meta/profile/PlayerProfileExtensions.h"
#include "ui/shell/loading/SceneLoader.h"

namespace Network {
namespace {

using Platform::Prefs;
using Standin::Code;
using SceneFlowTest = Testing::StateTest;

TEST_F(SceneFlowTest, PollsOnceHoweverOftenTheGameSceneLoads) {
    StartGame();
    // A second load must not leave a second poller behind. If it did, the counts below would
    // double, for example from 3 reward requests to 6.
    for (int load = 0; load < 2; ++load) {
        UI::SceneLoader::Instance().LoadGameScene();
        Step(10);
    }
    Server().ClearCalls();

    // 58 seconds stay just short of the team's poll, and the 4 that follow pass it, which places
    // it at about one minute.
    FastForward(58);
    EXPECT_EQ(Server().RequestCount("GetTeam"), 0);
    EXPECT_EQ(Server().RequestCount("ListReward"), 3);
    FastForward(4);
    EXPECT_EQ(Server().RequestCount("GetTeam"), 1);
}

TEST_F(SceneFlowTest, ShowsARewardAndAsksForNoneWhileItsPopupIsOpen) {
    Server().WithWorld([](Standin::World& world) {
        world.Grant(Proto::Reward::GENERIC, 25, 10, {{"text", "Welcome back"}});
    });
    StartGame();
    // Long enough for another reward poll, as the polling test sees three in 58 seconds. With the
    // popup open, the first request stays the only one.
    FastForward(40);
    EXPECT_THAT(Texts("PopupLayer"), testing::Contains("Welcome back"));
    EXPECT_EQ(Server().RequestCount("ListReward"), 1);
}

TEST_F(SceneFlowTest, RecoversFromOneFailedRefreshAndReloadsAfterTwo) {
    log.Expect("Starting recovery mode!");
    log.Expect("Verify user failed: ");
    StartGame();
    Server().ClearCalls();
    // Both failures are queued at once; the first refresh uses one and the fetch after the
    // cool-down the other.
    Server().Fail("GetMyProfile", Code::Internal, "Down", 2);

    RefreshProfile();
    // This refresh falls into the cool-down and sends nothing, so the count stays at 1 and the
    // cached profile stays in use.
    RefreshProfile();
    EXPECT_EQ(Server().RequestCount("GetMyProfile"), 1);
    EXPECT_NE(State().CachedUserProfile(), nullptr);

    // Past the cool-down of 2.5 s, which a sum of frames may miss by a hair.
    Wait(3);
    State().FetchUserAsync();
    WaitForScene("Entry", 1);
    // The second failure in a row drops the cached profile, so the reload starts from a fresh one.
    EXPECT_EQ(State().CachedUserProfile(), nullptr);
    WaitForScene("Game", 1);
}

// The device's clock may be set back during the cool-down; it must not hold the refreshes back for as long.
TEST_F(SceneFlowTest, EndsTheCoolDownInGameTimeWhateverTheClockDoes) {
    log.Expect("Starting recovery mode!");
    StartGame();
    Server().ClearCalls();
    Server().Fail("GetMyProfile", Code::Internal, "Down");
    RefreshProfile();

    // Sets the device's clock back by an hour. A cool-down measured by it would now last an hour
    // longer.
    SkipWallTime(-3600);
    Wait(3);
    RefreshProfile();
    // One request is the failed one and the other was sent after the cool-down.
    EXPECT_EQ(Server().RequestCount("GetMyProfile"), 2);
}

TEST_F(SceneFlowTest, StoresASavedProfileDuringTheCoolDown) {
    log.Expect("Starting recovery mode!");
    StartGame();
    Server().Fail("GetMyProfile", Code::Internal);
    RefreshProfile();

    auto edited = UI::Meta::PlayerProfileExtensions::Modify(State().GetPlayerProfile());
    edited.SetUsername("Sam");
    ASSERT_TRUE(State().SavePlayerProfile(edited));
    // The limit of 1 is shorter than the cool-down, so the name has to come from the save and not
    // from a later refresh.
    WaitUntil([] { return State().GetPlayerNickName() == "Sam"; }, 1);
}

// A fetch asked before the profile was saved can answer after the save, with the profile as it was, or fail. Neither
// may undo the save nor count as a failed refresh.
TEST_F(SceneFlowTest, AFetchThatASavedProfileOvertakesNeitherUndoesTheSaveNorFailsARefresh) {
    StartGame();
    for (const bool fails : {false, true}) {
        Server().HoldNextReply("GetMyProfile");
        const int asked = Server().RequestCount("GetMyProfile");
        bool olderDone = false;
        State().FetchUserAsync([&] { olderDone = true; });
        // The request must have reached the server before the save begins, or the fetch would not
        // be the older of the two.
        WaitUntil([&] { return Server().RequestCount("GetMyProfile") > asked; });

        const QString name = fails ? "Robin" : "Sam";
        auto edited = UI::Meta::PlayerProfileExtensions::Modify(State().GetPlayerProfile());
        edited.SetUsername(name);
        ASSERT_TRUE(State().SavePlayerProfile(edited));
        WaitUntil([&] { return State().GetPlayerNickName() == name; });
        ASSERT_FALSE(olderDone) << "the older reply has not been held back";

        if (fails) {
            // The outage that fails the held reply breaks the streams and the team's fetch as well.
            log.Allow("The server is down");
            Server().GoDown();
            WaitUntil([&] { return olderDone; });
            Server().ComeBack();
        } else {
            // Lets the held reply go, which still carries the profile from before the save.
            Server().Heal("GetMyProfile");
            WaitUntil([&] { return olderDone; });
        }
        EXPECT_EQ(State().GetPlayerNickName(), name) << fails;
    }
    EXPECT_EQ(log.Count("Starting recovery mode!"), 0);
}

TEST_F(SceneFlowTest, RestartsAtAResumeAfterFiveIdleMinutes) {
    StartGame();
    // One second short of five minutes: a resume now goes on in the same scene.
    FastForward(299);
    State().UnpauseApp();
    Step(2);
    EXPECT_TRUE(IsInScene("Game"));

    FastForward(301);
    PauseAndResume();
    WaitForScene("Entry", 1);
    WaitForScene("Game", 1);
    // The count covers the whole test, so the restart did not log in as a new guest.
    EXPECT_EQ(Server().RequestCount("GuestLogin"), 1);
    EXPECT_EQ(Prefs().GetInt("GameRestartCount"), 1);
    EXPECT_TRUE(EachStreamIsOpenOnce());

    // The restart above has just been recorded, so this one is held back and the player is told to
    // wait.
    State().RestartGame();
    Step(2);
    EXPECT_TRUE(IsInScene("Game"));
    EXPECT_THAT(Texts(), testing::Contains("The game was restarted recently. Please wait..."));
}

TEST_F(SceneFlowTest, TouchesWithinOnePageAreNoActivity) {
    StartGame();
    // Remembered to prove below that neither the scrolling nor the key press opened a page, which
    // would have counted as activity.
    const int pagesShown = log.Count("SubScreen shown");
    // Scrolling the matches and typing, a minute apart, for six minutes.
    for (int minute = 0; minute < 3; ++minute) {
        FastForward(60);
        Drag("MatchesSubScreen", {0, -100});
        FastForward(60);
        Key(Qt::Key_Shift);
    }
    ASSERT_EQ(log.Count("SubScreen shown"), pagesShown) << "no page was shown on the way";
    // Six minutes have passed since the last page, so opening this one restarts the game.
    Tap("BottomBar/TeamButton");
    WaitForScene("Entry", 1);
    WaitForScene("Game", 1);

    // The shop's video is a mark: a page shown four minutes after it, and nine after the last page, goes on.
    FastForward(290);
    State().SetPlayerActivity();
    // 290 and 240 seconds make 530 since the last page, but just 240 since the mark, which is
    // below the limit of 300.
    FastForward(240);
    Tap("BottomBar/ShopButton");
    Step(2);
    EXPECT_TRUE(IsInScene("Game"));
    EXPECT_EQ(log.Count("Restarting game ("), 1);
}

TEST_F(SceneFlowTest, FiveIdleMinutesRestartAlsoWhenTheNextPageFollowsAnotherTouch) {
    StartGame();
    FastForward(301);
    // A look down the matches after the pause, and then another page.
    Drag("MatchesSubScreen", {0, -100});
    // Separates the touch from the tap on the next page, so that the touch is the more recent
    // event when the page opens.
    FastForward(1);
    Tap("BottomBar/TeamButton");
    WaitForScene("Entry", 1);
}

TEST_F(SceneFlowTest, ALongStayInTheRegistrationIsNoInactivity) {
    const auto setName = [this](const char* name) {
        Server().WithWorld([name](Standin::World& world) { world.me.name = name; });
    };
    // A player without a name is sent to the registration.
    setName("");
    Launch();
    WaitForScene("Registration");
    FastForward(301);

    // With a name the registration scene leads straight on to the game, which must not take the
    // long stay for idleness.
    setName("Robin");
    UI::SceneLoader::Instance().LoadRegistrationScene();
    WaitForScene("Game");
    Wait(1);
    EXPECT_FALSE(Prefs().HasKey("GameRestartCount"));
}

TEST_F(SceneFlowTest, DoublesTheWaitBetweenRestartsAndStartsOverAfterFive) {
    Prepare();
    // With no restart recorded yet, one is allowed at once.
    EXPECT_TRUE(RestartBackOff::ShouldRestart());
    // The waits after the first five restarts double from 30 to 480 seconds. The sixth starts over
    // with 15 and the seventh has 30 again. Exactly at the threshold a restart is still refused;
    // one second later it is allowed.
    for (const int threshold : {30, 60, 120, 240, 480, 15, 30}) {
        RestartBackOff::SaveRestartTime();
        RestartBackOff::IncrementRestartCount();
        SkipWallTime(threshold);
        EXPECT_FALSE(RestartBackOff::ShouldRestart()) << threshold;
        SkipWallTime(1);
        EXPECT_TRUE(RestartBackOff::ShouldRestart()) << threshold;
    }
}

TEST_F(SceneFlowTest, WarnsOfAClockThatIsOffByMoreThanFiveSeconds) {
    using namespace std::chrono_literals;
    log.Expect("Unable to check for device clock sync!");
    const auto warningAfterStart = [this] {
        StartGame();
        return Texts("PopupLayer").filter("clock").join("");
    };
    Server().SkewDaytime(3s);
    EXPECT_EQ(warningAfterStart(), "");
    Server().SkewDaytime(8s);
    // The number may be slightly below 8, because time passes between the server's answer and the
    // comparison. The pattern therefore also accepts values such as 7.95.
    EXPECT_THAT(warningAfterStart().toStdString(), testing::ContainsRegex(" -(8|7\\.[0-9][0-9]?) seconds"));
    // If the time can't be fetched, the failure is logged and the player sees no warning.
    Server().Fail(Standin::kDaytime, Code::Unavailable);
    EXPECT_EQ(warningAfterStart(), "");
}

TEST_F(SceneFlowTest, RenewsTheLiveBonusMarkEachDay) {
    log.Expect("Player prefs with key: LiveBonusClaimed are corrupted and will be erased...");
    StartGame();
    const int day = Engine::WallClock::Now().toLocalTime().date().dayOfYear();
    const QString today = QString::number(day) + ',';
    // On the first of January this gives 0, which still differs from today's number.
    const QString yesterday = QString::number(day - 1) + ',';
    // The mark is the day of the year, a comma and the claimed matches. Today's mark is kept
    // whole; one from yesterday, or one without a readable day, is replaced by today's number with
    // no matches.
    for (const auto& [stored, after] : {std::pair<QString, QString>(today + "match-1", today + "match-1"),
                                        {yesterday + "match-1", today},
                                        {"abc,", today}}) {
        Prefs().SetString("LiveBonusClaimed", stored);
        UI::SceneLoader::Instance().LoadGameScene();
        Step(2);
        EXPECT_EQ(Prefs().GetString("LiveBonusClaimed"), after) << stored.toStdString();
    }
}

} // namespace
} // namespace Network

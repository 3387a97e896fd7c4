#include "engine/async/Worker.h"
#include "tests/journeys/league/LeagueTest.h"
#include "ui/shell/loading/SceneLoader.h"
#include "ui/shell/navigation/ScreenSwitcher.h"

#include <QElapsedTimer>

namespace Testing {
namespace {

constexpr std::array kFetches{"GetTopUsersByLevel", "GetTopTeamsByLevel", "GetWorldCupGroup", "GetLeagueCupGroup",
                              "GetSuperCupGroup"};

/// Starts with all five workers waiting for the server. These tests are meant for the sanitizers too.
class WorkersTest : public LeagueTest {
public:
    WorkersTest() {
        StartGame();
        for (const char* method : kFetches)
            Server().NeverAnswer(method);
        // Within one frame, since the driver gives each frame's workers time to finish.
        auto* switcher = Engine::FindOfType<UI::ScreenSwitcher>();
        for (const char* page : {"PlayerRankingsSubScreen", "TeamRankingsSubScreen"})
            switcher->SwitchToScreen(switcher->homeScreen->Get(),
                                     Engine::Find<UI::SubScreen>(Engine::FindByName(page)));
        switcher->SwitchToScreen(switcher->leagueScreen->Get());
        WaitUntil([this] {
            return std::ranges::all_of(kFetches,
                                       [this](const char* method) { return Server().RequestCount(method) == 1; });
        });
    }

    void LetTheServerAnswer() {
        for (const char* method : kFetches)
            Server().Heal(method);
    }
};

TEST_F(WorkersTest, RepliesThatOutliveTheSceneReachNothing) {
    const QPointer<QQuickItem> oldTab = Get("WorldTab");
    UI::SceneLoader::Instance().LoadGameScene();
    Step(3);
    ASSERT_TRUE(oldTab.isNull());

    // The main thread replaces the records that the workers read while they finish.
    LetTheServerAnswer();
    State().FetchUserAsync();
    Step(3);
    Engine::Workers::JoinAll();
    Step(3);
    OpenRankings("Player");
    EXPECT_EQ(All("TeamTableContent/RankingRow").size(), 30);
    OpenCompetitions();
    EXPECT_TRUE(Text("WorldTab/position").startsWith("Next match: "));
}

TEST_F(WorkersTest, QuittingDoesNotWaitForTheServer) {
    QElapsedTimer timer;
    timer.start();
    Quit();
    EXPECT_LT(timer.elapsed(), 5000);
}

TEST_F(WorkersTest, QuittingWhileTheRepliesArriveLeavesTheNextStartSound) {
    LetTheServerAnswer();
    Quit();
    StartGame();
    OpenRankings("Team");
    EXPECT_TRUE(Shown("RankingRow"));
}

} // namespace
} // namespace Testing

/*
 * Checks what the state fetches or renders when a page is shown, when the app resumes and when a
 * match state arrives. Each test begins in the game with the live floor in view. Most pages are
 * bare items with a name, since that is what the state goes by, and the outcome is read from the
 * server's counts, the log or the state's events.
 */
#include "tests/network/StateTest.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/shell/screens/SubScreen.h"

namespace Network {
namespace {

class SubScreenDispatchTest : public Testing::StateTest {
protected:
    void SetUp() override {
        StartGame();
        ViewTheLiveFloor();
    }

    /// The state goes by a page's name alone.
    void ShowPageNamed(const QString& name) {
        QQuickItem* page = Load("import Pitchhaven.Shell\nItem { CanvasGroup {} SubScreen {} }");
        // The name has to be set before Show, which makes the state look at it.
        page->setObjectName(name);
        Engine::Find<UI::SubScreen>(page)->Show();
    }

    static constexpr int kFramesForTwoCalls = 8;
};

TEST_F(SubScreenDispatchTest, FetchesWhatEachPageShows) {
    // Gives the profile page, the last in the list, a player to ask for.
    State().PlayerSelected("user-2");
    for (const auto& [page, method] : std::vector<std::pair<const char*, const char*>>{
             {"ChatSubScreen", "ListMessages"},
             {"TableSubScreen", "GetLeagueGroup"},
             {"InningSubScreen", "ListGift"},
             {"MatchSubScreen", Standin::kMatchStream},
             {"MatchesSubScreen", "ListFutureMatch"},
             {"LeagueMatchesSubScreen", "ListMatchByDay"},
             {"WorldCupMatchesSubScreen", "GetWorldCupGroup"},
             {"LeagueCupMatchesSubScreen", "GetLeagueCupGroup"},
             {"SuperCupMatchesSubScreen", "GetSuperCupGroup"},
             {"SelectTeamSubScreen", "ListTransferTeam"},
             {"ProfileSubScreen", "GetOtherProfile"},
         }) {
        // The counts include calls made by the start and by earlier pages, so each page is held to
        // a rise over its own baseline.
        const int before = Server().RequestCount(method);
        ShowPageNamed(page);
        Step(kFramesForTwoCalls);
        EXPECT_GT(Server().RequestCount(method), before) << page;
    }
}

TEST_F(SubScreenDispatchTest, AResumeAndAMatchStateRenderThePageThatIsShown) {
    std::string rendered;
    StateManager::OnMatchLoaded.Subscribe(&listener, [&] { rendered += "match "; });
    StateManager::OnFloorLoaded.Subscribe(&listener,
                                          [&](const MatchStatePtr&, const FloorStatePtr& floor, bool delayed) {
                                              EXPECT_EQ(Engine::ToQt(floor->floorid()), State().CurrentViewedInning);
                                              rendered += delayed ? "pushed floor " : "floor ";
                                          });
    // The match page renders matches and no floor. The inning page renders its floor once at the
    // resume, and after that at least one pushed state; a pushed one may also slip in before. A
    // page with another name renders nothing.
    for (const auto& [page, expected] : {std::pair("MatchSubScreen", "^(match )+$"),
                                         {"InningSubScreen", "^(pushed floor )*floor (pushed floor )+$"},
                                         {"OtherSubScreen", "^$"}}) {
        ShowPageNamed(page);
        Step(kFramesForTwoCalls);
        // Drops what showing the page has rendered, so that the pattern covers the resume alone.
        rendered.clear();
        State().UnpauseApp();
        Step(kFramesForTwoCalls);
        EXPECT_THAT(rendered, testing::MatchesRegex(expected)) << page;
    }
}

TEST_F(SubScreenDispatchTest, APageShownAfterFiveIdleMinutesRestartsInstead) {
    // One second more than five minutes, which are 300 seconds.
    FastForward(301);
    ShowPageNamed("ChatSubScreen");
    WaitForScene("Entry", 1);
    // The restart takes the place of the page's fetch, so the call must not even have been begun.
    EXPECT_EQ(log.Count("Server ListMessages"), 0);
}

TEST_F(SubScreenDispatchTest, AProfileButtonSelectsItsPlayer) {
    log.Expect("Can't display player profile, no user id set");
    QQuickItem* button = Load("import Pitchhaven.Profile\nButton { width: 300; height: 300; PlayerProfileButton {} }");
    QStringList opened;
    // Reads the viewed player inside the handler, which shows that the state is set before the
    // click is announced.
    UI::Meta::PlayerProfileButton::Clicked.Subscribe(&listener, [&] { opened << State().CurrentViewedPlayer; });
    // The button has no player yet: this tap gives the expected log line and no event. The one
    // after Render is the only one recorded.
    Tap(button);
    Engine::Find<UI::Meta::PlayerProfileButton>(button)->Render("user-2");
    Tap(button);
    EXPECT_EQ(opened, QStringList("user-2"));
}

} // namespace
} // namespace Network

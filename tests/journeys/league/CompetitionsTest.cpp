/*
 * Checks what the competition tabs say about a team's next match and whether they can be opened.
 * The first test feeds one tab chosen times directly, while the second changes the team the server
 * reports and has the running game fetch it again.
 */
#include "engine/time/WallClock.h"
#include "tests/journeys/league/LeagueTest.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/league/competitions/CompetitionTab.h"

namespace Testing {
namespace {

using CompetitionsTest = LeagueTest;
using Proto::Team::GetTeamResponse;

TEST_F(CompetitionsTest, ACupsTabCountsWholeDaysToItsNextMatch) {
    StartGame();
    OpenCompetitions();
    EXPECT_EQ(Text("CompetitionsSubScreen/LeagueTab/position").trimmed(),
              "Position " + QString::number(State().GetPlayerTeam()->position()));
    EXPECT_TRUE(Text("WorldTab/position").startsWith("Next match: "));
    EXPECT_TRUE(Text("SuperCupTab/position").startsWith("Starts: "));

    const auto inHours = [](int hours) { return Engine::WallClock::Now().addSecs(hours * 3600LL); };
    // The label follows whole spans of 24 hours, cut toward zero. So -23 and 23 hours both give 0,
    // today; 30 gives 1, tomorrow; 49 gives 2 and shows the date; -25 gives -1, finished. The
    // earliest time stands for no known match and leaves the label empty.
    const std::vector<std::pair<QDateTime, QString>> cases{
        {inHours(-25), "Finished"},
        {inHours(-23), "Starts: Today"},
        {inHours(23), "Starts: Today"},
        {inHours(30), "Starts: Tomorrow"},
        {inHours(49), "Starts: " + UI::Times::DayMonth(inHours(49))},
        {Network::StateManager::EarliestTime(), ""},
    };
    for (const auto& [time, label] : cases) {
        Get<UI::Meta::CompetitionTab>("WorldTab")->RenderCupQualified(time, true);
        EXPECT_EQ(Engine::Find<Engine::Label>(Get("WorldTab"), "position")->PlainText(), label);
    }
}

using CompetitionsLook = Testing::InEdition<CompetitionsTest>;

TEST_P(CompetitionsLook, ATabOpensOnceTheTeamQualifiesEvenWhenItsLookupFails) {
    Alter<GetTeamResponse>([](GetTeamResponse& team) {
        team.set_position(-1);
        team.clear_currentsupercupgroupid();
    });
    StartGame();
    OpenCompetitions();
    EXPECT_EQ(Text("CompetitionsSubScreen/LeagueTab/position"), "Not qualified");
    EXPECT_EQ(Text("SuperCupTab/position"), "Not qualified");
    EXPECT_EQ(Get("SuperCupTab")->opacity(), 0.5);
    EXPECT_ANY_THROW(Tap("SuperCupTab"));
    Screenshot("competitions-not-qualified");

    log.Expect("The next match for SuperCupTab is unknown");
    // An alteration that changes nothing takes the place of the first, so the next fetch brings
    // the qualified team.
    Alter<GetTeamResponse>([](GetTeamResponse&) {});
    Server().Fail("GetSuperCupGroup", Standin::Code::Internal);
    State().UpdatePlayerTeamAsync();
    Step(3);
    OpenCompetitions();
    // With the group lookup failing, the tab shows its title alone, yet it still opens.
    EXPECT_EQ(Texts("SuperCupTab"), QStringList{"Super Cup"});
    EXPECT_EQ(Get("SuperCupTab")->opacity(), 1);
    Tap("SuperCupTab");
    WaitShown("SuperCupMatchesSubScreen/MatchTile");
}

IN_EVERY_EDITION(CompetitionsLook);

} // namespace
} // namespace Testing

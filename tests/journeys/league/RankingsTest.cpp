/*
 * Opens the team and player rankings from the home screen and checks their rows, the requests
 * behind them and the texts shown when there are no rows. Replies are scripted by method name
 * before the page or option that fetches them is opened, and the helpers then wait until no
 * ranking is loading. The tests that hold back or fail a reply read the message that stands in the
 * list's place.
 */
#include "engine/widgets/Dropdown.h"
#include "tests/journeys/league/LeagueTest.h"
#include "ui/localization/LocalizationManager.h"

namespace Testing {
namespace {

using Proto::Leaderboard::ListLeaderboardTeamsResponse;
using RankingsTest = LeagueTest;
using testing::ElementsAre;

const QString kTopRows = "TeamTableContent/RankingRow";
const QString kNeighborRows = "Neighboors/RankingRow";

/// Thirty-one teams at the top, and `neighbors` more from rank 100.
ListLeaderboardTeamsResponse WorldRanking(int ownIndex, int neighbors) {
    // Positions in the reply count from 0 and the shown ranks from 1, so index 100 appears as
    // "101". An ownIndex outside both lists gives a reply without an own entry.
    ListLeaderboardTeamsResponse reply;
    const auto fill = [ownIndex](Proto::Leaderboard::LeaderboardTeamData& team, int index) {
        team.set_teamid(index == ownIndex ? "team-1" : "other");
        // The tag must reach the screen as plain text, so a label that read it as markup would
        // fail the check of the row's texts.
        team.set_name("<u>Club");
        team.set_position(index);
        team.set_sumlevel(1234);
        team.set_seasonpower(1'234'567);
    };
    // One more than the 30 rows normally shown. The 31st appears only when it is the own team's.
    for (int index = 0; index < 31; ++index)
        fill(*reply.add_topteams(), index);
    for (int index = 0; index < neighbors; ++index)
        fill(*reply.add_neighbors(), 99 + index);
    return reply;
}

TEST_F(RankingsTest, ShowsTheTopAndTheNeighborsOfAnOwnEntryBelowIt) {
    struct Case {
        int ownIndex;
        int neighbors;
        int topRows;
        QStringList neighborRanks;
        int arrowsUp;
        int arrowsDown;
    };
    // The first and last neighbor get no row. Five neighbors from index 99 have the ranks 100 to
    // 104, of which 101 to 103 are shown; three leave just 101, and two leave none. An own entry
    // within the top 31 hides the neighbors altogether.
    const std::vector<Case> cases{
        {11, 5, 30, {}, 0, 0},       {30, 5, 31, {}, 0, 0},  {101, 5, 30, {"101", "102", "103"}, 1, 1},
        {100, 3, 30, {"101"}, 1, 0}, {100, 2, 30, {}, 0, 0},
    };
    StartGame();
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << row.ownIndex << " among " << row.neighbors);
        Server().Script("GetTopTeamsByLevel", WorldRanking(row.ownIndex, row.neighbors));
        OpenRankings("Team");
        EXPECT_EQ(All(kTopRows).size(), row.topRows);
        EXPECT_EQ(Column(kNeighborRows, "Position"), row.neighborRanks);
        EXPECT_EQ(All("ArrowTop").size(), row.arrowsUp);
        EXPECT_EQ(All("ArrowBottom").size(), row.arrowsDown);
        const QQuickItem* list = Get("TeamTableContent");
        // The list fills its parent while the own entry is in the top 31. In the last case it does
        // not, although no neighbor row is shown.
        EXPECT_EQ(list->height() == list->parentItem()->height(), row.ownIndex <= 30);

        QStringList ownRanks;
        for (QQuickItem* tab : All("RankingRow")) {
            if (Engine::Find<Engine::Picture>(tab, "CasualBcg")->Color() == QColor(20, 100, 20))
                ownRanks.append(Engine::Find<Engine::Label>(tab, "Position")->PlainText());
        }
        // With two neighbors the own entry, index 100, is the last one and gets no row, so no row
        // has the own color. In the other cases exactly one has it.
        EXPECT_EQ(ownRanks, row.neighbors > 2 ? QStringList{QString::number(row.ownIndex + 1)} : QStringList());
        // Leaves the page, so that the next case opens it again with its own reply.
        Tap("HomeScreen/MatchesTab");
    }
}

TEST_F(RankingsTest, EachOptionAsksForItsRegionAndUnit) {
    log.Allow("Info box text height");
    Server().Script("GetTopTeamsByLevel", WorldRanking(0, 0));
    Server().Script("GetTopTeamsBySeasonPower", WorldRanking(0, 0));
    StartGame();
    OpenRankings("Team");
    EXPECT_EQ(Text("TeamTableHeader/Dropdown"), "World - Level");
    EXPECT_THAT(Texts(All(kTopRows)[0]), ElementsAre("1", "<u>Club", "1234"));
    EXPECT_EQ(PictureName(All(kTopRows)[0], "TopBcg/L"), "row-gold.svg");
    EXPECT_EQ(All("TopBcg").size(), 3);

    ChooseRanking(4);
    // The same teams now show their season power, 1'234'567 shortened to "1.23M", where the level
    // was.
    EXPECT_EQ(Column(kTopRows, "Level")[0], "1.23M");

    ChooseRanking(3);
    const auto request =
        Server().Requests<Proto::Leaderboard::GetTopTeamsByStadiumLevelRequest>("GetTopTeamsByStadiumLevel").at(0);
    EXPECT_EQ(request.region(), State().GetPlayerTeam()->region());
    EXPECT_EQ(request.limit(), 31);
    EXPECT_EQ(PictureName(All(kTopRows)[0], "LvlIcon"), "stadium.svg");
    Tap("Banner/InfoButton");
    EXPECT_THAT(Texts("InfoBox").join(' ').toStdString(), testing::HasSubstr("home ground"));

    // A new language renames the options and keeps the one chosen.
    UI::LocalizationManager::Instance().SetLanguage("German");
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
    Step();
    EXPECT_EQ(Text("TeamTableHeader/Dropdown"), "National - Stadionlevel");
    EXPECT_EQ(Get<Engine::Dropdown>("TeamTableHeader/Dropdown")->Value(), 3);
}

using RankingsLook = Testing::InEdition<RankingsTest>;

TEST_P(RankingsLook, SaysWhyThereAreNoRows) {
    log.Expect("The ranking cannot be shown");
    // Set before the start, because the game takes the season day from the profile it loads.
    Alter<Proto::Profile::GetMyProfileResponse>([](auto& profile) { profile.set_currentseasonday(1); });
    Server().Fail("GetTopUsersByLevel", Standin::Code::Internal);
    Server().Script("GetTopUsersByMedalPoints", Proto::Leaderboard::ListLeaderboardUsersResponse());
    StartGame();
    OpenRankings("Player");
    EXPECT_EQ(Text("TeamTableContent/Loading"), "oops!");

    ChooseRanking(3);
    EXPECT_EQ(Text("TeamTableContent/Loading"), "This ranking opens after the first day of the season.");
    // The client itself knows that the ranking is closed and does not ask the server.
    EXPECT_EQ(Server().RequestCount("GetTopUsersBySeasonPower"), 0);
    Rest();
    Screenshot("rankings-first-day");

    ChooseRanking(2);
    EXPECT_EQ(Texts("TeamTableContent"), QStringList{"Nobody is ranked here yet."});
    Rest();
    Screenshot("rankings-empty");
}

TEST_P(RankingsLook, TheRowsBelongToTheOptionChosenLast) {
    StartGame();
    Server().NeverAnswer("GetTopUsersByLevel");
    // Waiting for rows here would never end, since the server holds the reply back.
    OpenRankings("Player", /*answered=*/false);
    ChooseRanking(3, /*answered=*/false);
    ChooseRanking(2, /*answered=*/false);
    EXPECT_EQ(Text("TeamTableContent/Loading"), "Loading…");
    Rest();
    Screenshot("rankings-loading");

    Server().Heal("GetTopUsersByLevel");
    WaitShown("RankingRow");
    WaitForRows();
    EXPECT_EQ(All(kTopRows).size(), 30);
    EXPECT_EQ(Server().RequestCount("GetTopUsersByMedalPoints"), 1);
    // Option 3 was replaced by 2 while the first request was still open. Its request was never
    // sent, and the 30 rows belong to option 2.
    EXPECT_EQ(Server().RequestCount("GetTopUsersBySeasonPower"), 0);
}

IN_EVERY_EDITION(RankingsLook);

} // namespace
} // namespace Testing

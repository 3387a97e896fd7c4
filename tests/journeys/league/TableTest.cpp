/*
 * Checks the league's table and its leaderboards: the order and columns of the rows, the marks on
 * the own row, and the empty states. The table tests run once per edition because the points
 * column and the row pictures differ between them. The leaderboard tests move a slider between
 * power, score and medals, and watch that late replies, repeated visits and long lists leave the
 * right rows. Scripted replies make the expected texts exact.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "tests/journeys/league/LeagueTest.h"

namespace Testing {
namespace {

using Config::GameType;
using testing::ElementsAre;

class TableTest : public LeagueTest, public testing::WithParamInterface<GameType> {
public:
    // The edition goes through the inherited constructor, so it is set before StartGame runs in
    // the test body.
    TableTest() : LeagueTest(GetParam()) {}
};

TEST_P(TableTest, ShowsTheServersOrderWithTheEditionsPointsColumn) {
    Proto::League::GetLeagueGroupResponse group;
    // Wins and losses in the server's order, which is deliberately not sorted: 9-1 stands fourth.
    // A client that sorted the rows itself would fail below.
    const std::vector<std::pair<int, int>> records{{4, 0}, {2, 1}, {1, 1}, {9, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 0}};
    for (const auto& [wins, losses] : records) {
        auto& team = *group.add_table();
        // The team is already added when the size is read, so 6 means the sixth row, index 5.
        team.set_teamid(group.table_size() == 6 ? "team-1" : "other");
        team.set_name("<b>Bold");
        team.set_wins(wins);
        team.set_loses(losses);
        team.set_points(static_cast<float>(wins) * 2.5F);
        team.set_scorefor(1200);
        team.set_scoreallowed(7);
    }
    Server().Script("GetLeagueGroup", group, 2);
    StartGame();
    OpenCompetition("LeagueTab");
    // The second visit must replace the rows and not add to them, as eight positions are expected.
    OpenCompetition("LeagueTab");

    // The first three places show a trophy instead of a number.
    EXPECT_THAT(Column("TableRow", "HorizontalBackGround/Position"), ElementsAre("", "", "", "4", "5", "6", "7", "8"));
    const auto rows = All("TableRow");
    const QString points = GetParam() == GameType::Talsena ? ".600" : "7.5";
    // Three wins and two losses make 5 games. One edition shows the share of wins, 3 / 5 = .600,
    // the others the server's points, 3 * 2.5 = 7.5.
    EXPECT_THAT(Texts(rows[4]), ElementsAre("5", "<b>Bold", "5", "3", "2", "1200-7", points));
    EXPECT_EQ(PictureName(rows[2], "HorizontalBackGround/Trophy"), "medal-3.svg");
    EXPECT_EQ(All("TableRow/MedalBcg").size(), 4);
    const auto colorOf = [&](int row) {
        return Engine::Find<Engine::Picture>(rows[row], "HorizontalBackGround")->Color();
    };
    // Row colors alternate, so rows 5 and 7 would match too if row 5 were not the own team's.
    EXPECT_EQ(colorOf(4), colorOf(6));
    EXPECT_NE(colorOf(5), colorOf(7)) << "the own team's row";

    if (GetParam() == GameType::Talsena) {
        // A full share keeps its leading 1 and the others drop the zero. The last team has played
        // no game and must show .000 instead of a failed division.
        EXPECT_THAT(Column("TableRow", "HorizontalBackGround/WinPCT"),
                    ElementsAre("1.000", ".667", ".500", ".900", ".600", ".400", ".200", ".000"));
        QStringList glows;
        for (QQuickItem* row : rows) {
            if (Engine::Find<Engine::Picture>(row, "HorizontalBackGround/Glow")->Color().alpha() > 0)
                glows.append(PictureName(row, "HorizontalBackGround/Glow"));
        }
        EXPECT_THAT(
            glows, ElementsAre("glow-gold.svg", "glow-green.svg", "glow-orange.svg", "glow-red.svg", "glow-black.svg"));
    }
    if (GetParam() == GameType::Drovaline) {
        EXPECT_EQ(PictureName(rows[1], "HorizontalBackGround/MedalBcg/Right"), "row-silver.svg");
        EXPECT_EQ(PictureName(rows[3], "HorizontalBackGround/MedalBcg/Left"), "row-advance-left.svg");
    }
}

IN_EVERY_EDITION(TableTest);

using StatsTest = LeagueTest;

Proto::League::GetPowerLeaderboardResponse PowerLeaders(const std::vector<std::string>& userIds) {
    Proto::League::GetPowerLeaderboardResponse reply;
    for (const std::string& id : userIds) {
        auto& player = *reply.add_players();
        // Read after the player is added, so positions start at 1.
        player.set_position(reply.players_size());
        player.set_userid(id);
        // Every player has the same name, so the own row can be told apart by its id alone.
        player.set_username("Robin");
        player.set_power(1500);
    }
    reply.mutable_me()->set_userid("user-1");
    // The own entry carries no power, which is why its appended row shows "0" next to the others'
    // "1.5k".
    reply.mutable_me()->set_position(57);
    return reply;
}

TEST_F(StatsTest, TheOwnRowIsFoundByIdAndAppendedWhenItIsNotListed) {
    // The replies are used in turn: the first lacks "user-1", so the own row is appended as 57;
    // the second lists it at 2, so nothing is appended.
    Server().Script("GetPowerLeaderboard", PowerLeaders({"namesake", "another"}));
    Server().Script("GetPowerLeaderboard", PowerLeaders({"namesake", "user-1"}));
    StartGame();
    OpenLeaguePage("StatsTab");
    EXPECT_THAT(Column("StatsRow", "HorizontalBackGround/Position"), ElementsAre("1", "2", "57"));
    EXPECT_THAT(Column("StatsRow", "HorizontalBackGround/Relative"), ElementsAre("1.5k", "1.5k", "0"));
    EXPECT_THAT(All("StatsRow/ScoreLine"),
                ElementsAre(Engine::Find(All("StatsRow")[2], "HorizontalBackGround/ScoreLine")));

    SlideTo(0);
    OpenLeaguePage("StatsTab");
    // Neither the tap on the stop already chosen nor the new visit asks the server again.
    EXPECT_EQ(Server().RequestCount("GetPowerLeaderboard"), 1);

    SlideTo(2);
    EXPECT_TRUE(Shown("Header/Medals"));
    EXPECT_EQ(Column("StatsRow", "HorizontalBackGround/Relative")[0], "");

    // The table's return brings back the power ranking, and the slider with it.
    OpenLeaguePage("StatsTab");
    EXPECT_EQ(Text("Header/Relative"), "Power");
    EXPECT_EQ(Get("StatsSubScreen/Slider")->property("value"), 0);
    EXPECT_THAT(Column("StatsRow", "HorizontalBackGround/Position"), ElementsAre("1", "2"));
    EXPECT_THAT(All("StatsRow/ScoreLine"),
                ElementsAre(Engine::Find(All("StatsRow")[1], "HorizontalBackGround/ScoreLine")));
}

TEST_F(StatsTest, RepliesToEarlierRequestsAreDropped) {
    StartGame();
    OpenLeaguePage("StatsTab");
    const QStringList leaders = Texts("StatsList");
    auto* slider = Get<Engine::Slider>("StatsSubScreen/Slider");
    // The stops change without a step between them, so several replies are due at once. The last
    // stop is the first one again, and the list must end up as it was.
    for (const int stop : {1, 0, 2, 0})
        slider->SetValue(stop);
    // Time for the rows below the view as well.
    Step(10);
    EXPECT_EQ(Texts("StatsList"), leaders);
}

TEST_F(StatsTest, TheRowsInViewStandWithTheReplyAndThoseBelowFollow) {
    StartGame();
    OpenLeaguePage("StatsTab");
    const QStringList positions = Column("StatsRow", "HorizontalBackGround/Position");
    auto* list = Get<Engine::ScrollView>("StatsList");
    const double view = list->Viewport()->height();
    // Without rows below the view, the later check for a partly built list would prove nothing.
    ASSERT_GT(All("StatsRow").size() * All("StatsRow").at(0)->height(), view) << "a list longer than its view";

    auto* slider = Get<Engine::Slider>("StatsSubScreen/Slider");
    slider->SetValue(1);
    Step(10);
    slider->SetValue(0);
    // The step comes before the wait, which would also accept rows left over from the other stop.
    Step();
    WaitUntil([&] { return !All("StatsRow").isEmpty(); });
    EXPECT_GE(Get("StatsList/Content")->childrenRect().bottom(), view);
    // The first rows reach the view's lower edge while some are still missing. Ten more steps
    // complete the list.
    EXPECT_LT(All("StatsRow").size(), positions.size());
    Step(10);
    EXPECT_EQ(Column("StatsRow", "HorizontalBackGround/Position"), positions);
}

using StatsLook = Testing::InEdition<StatsTest>;

TEST_P(StatsLook, FailedAndEmptyRepliesShowTheEmptyStates) {
    log.Expect("Scripted failure");
    Server().Fail("GetLeagueGroup", Standin::Code::Internal);
    Server().Script("GetPowerLeaderboard", Proto::League::GetPowerLeaderboardResponse());
    Server().Fail("GetMvpLeaderboard", Standin::Code::Internal);
    StartGame();
    OpenCompetition("LeagueTab");
    // The table does not call itself empty until the patience has run out, even though its fetch
    // fails.
    EXPECT_FALSE(Shown("TableSubScreen/EmptyText"));
    FastForward(kPatienceSeconds);
    EXPECT_TRUE(Shown("TableSubScreen/EmptyText"));
    Screenshot("league-table-empty");

    Tap("LeagueScreen/StatsTab");
    FastForward(kPatienceSeconds);
    EXPECT_TRUE(Shown("StatsSubScreen/EmptyText"));
    EXPECT_EQ(Text("Header/Relative"), "Power");
    Screenshot("league-stats-empty");
    SlideTo(1);
    // The score ranking is left to answer normally, so its rows must replace the empty state, and
    // the failed medals must bring it back.
    EXPECT_TRUE(Shown("StatsRow"));
    SlideTo(2);
    FastForward(kPatienceSeconds);
    EXPECT_TRUE(Shown("StatsSubScreen/EmptyText"));
}

IN_EVERY_EDITION(StatsLook);

} // namespace
} // namespace Testing

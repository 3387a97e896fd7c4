/*
 * Walks through the league screens as a player would, once for each pairing of edition and
 * language. One journey goes from the league's table, matches and stats to the three cups, the
 * other through the player and team rankings. Both start from a game already running and take
 * screenshots on the way, and the visits to a team or player return to the list they came from, so
 * the walk can go on.
 */
#include "platform/storage/KeyValueStore.h"
#include "tests/journeys/league/LeagueTest.h"

namespace Testing {
namespace {

using testing::Contains;

struct Setting {
    Config::GameType edition;
    const char* language;
};

class LeagueJourney : public LeagueTest, public testing::WithParamInterface<Setting> {
public:
    // The language goes into both the server's account and the local preferences before the game
    // starts, so that the two agree from the first screen.
    LeagueJourney() : LeagueTest(GetParam().edition) {
        log.Allow("Info box text height");
        Server().WithWorld([](Standin::World& world) { world.me.language = GetParam().language; });
        Prepare();
        Platform::Prefs().SetString("Language", GetParam().language);
        StartGame();
    }

    // The language in the name keeps the screenshots of the different runs apart.
    void Look(const QString& name) {
        Rest();
        Screenshot(name + '-' + GetParam().language);
    }

    void VisitTeam(QQuickItem* row, const QString& name) {
        ScrollTo(row);
        Tap(row);
        // Waiting for the name as well as the popup makes sure that the tapped team has been
        // filled in.
        WaitUntil([&] { return Shown("OtherTeam") && Texts("OtherTeam").contains(name); });
        EXPECT_FALSE(Shown("OtherTeam/JoinButton"));
        Rest();
        Tap("PopupLayer/CloseButton");
        WaitGone("OtherTeam");
    }

    void VisitPlayer(QQuickItem* row, const QString& name) {
        Tap(row);
        WaitShown("ProfileScreen");
        const std::string viewed = State().CurrentViewedPlayer.toStdString();
        // The id the game is viewing is looked up in the server's world, so a row that opens the
        // wrong player is caught even if the profile screen appears.
        EXPECT_EQ(Server().WithWorld([&](Standin::World& world) { return world.PlayerById(viewed).name; }),
                  name.toStdString());
        Key(Qt::Key_B);
        Step(3);
    }
};

TEST_P(LeagueJourney, BrowsesEveryCompetition) {
    OpenCompetitions();
    Look("competitions");

    Tap("CompetitionsSubScreen/LeagueTab");
    WaitShown("TableRow");
    const QStringList teams = Column("TableRow", "HorizontalBackGround/Team");
    ASSERT_EQ(teams.size(), 10);
    Look("league-table");
    VisitTeam(All("TableRow")[6], teams[6]);
    Tap("LeagueScreen/InfoButton");
    Rest();
    // The Arabic run writes the number in Arabic-Indic digits, so either form is accepted.
    EXPECT_THAT(Texts("InfoBox").join(' ').toStdString(), testing::ContainsRegex("18|١٨"));
    Tap("InfoBox/OK");

    Tap("LeagueScreen/MatchesTab");
    Look("league-matches");
    EXPECT_EQ(All("MatchTile").size(), 5);

    Tap("LeagueScreen/StatsTab");
    Look("league-stats-power");
    SlideTo(1);
    Look("league-stats-score");
    SlideTo(2);
    Look("league-stats-medals");
    VisitPlayer(All("StatsRow")[1], Column("StatsRow", "HorizontalBackGround/Player/Text")[1]);
    EXPECT_TRUE(Shown("StatsSubScreen"));

    for (const char* cup : {"WorldTab", "LeagueCupTab", "SuperCupTab"}) {
        // Each round first leaves the screen before it: the league for the first cup, then the
        // previous cup. The last cup is left after the loop.
        Tap("LeagueScreen/BackButton");
        Tap(QString("CompetitionsSubScreen/") + cup);
        Look(QString("cup-") + cup);
        EXPECT_THAT(Texts("MatchTile"), Contains(State().GetPlayerTeamName())) << cup;
    }
    Tap("LeagueScreen/BackButton");
    Tap("CompetitionsSubScreen/WorldTab");
    Rest();
    Tap(All("DayButton")[1]);
    Look("cup-quarterfinals");
    Tap(All("MatchTile")[0]);
    WaitShown("MatchSubScreen");
}

TEST_P(LeagueJourney, BrowsesEveryRanking) {
    // The number is how many ranking options the kind has. Option 0 is already open, so the loop
    // chooses 1 to 4 for players and 1 to 5 for teams, and the second screenshot shows the last of
    // them.
    for (const auto& [kind, options] : {std::pair{QString("Player"), 5}, {"Team", 6}}) {
        OpenRankings(kind);
        Look("rankings-" + kind);
        for (int option = 1; option < options; ++option) {
            ChooseRanking(option);
            EXPECT_TRUE(Shown("RankingRow")) << kind.toStdString() << option;
        }
        Look("rankings-national-" + kind);
        const QString name = Column("RankingRow", "Name")[0];
        if (kind == "Player")
            VisitPlayer(All("RankingRow")[0], name);
        else
            VisitTeam(All("RankingRow")[0], name);
    }
}

// Three fixed pairs rather than every combination. The edition's name becomes the test's suffix,
// so an edition may appear only once here.
INSTANTIATE_TEST_SUITE_P(Editions, LeagueJourney,
                         testing::Values(Setting{Config::GameType::Tirn, "English"},
                                         Setting{Config::GameType::Talsena, "German"},
                                         Setting{Config::GameType::Drovaline, "Arabic"}),
                         [](const auto& test) { return Config::EditionName(test.param.edition).toStdString(); });

} // namespace
} // namespace Testing

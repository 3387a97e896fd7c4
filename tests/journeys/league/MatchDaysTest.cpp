/*
 * Drives the strip of day labels over the match lists of the league and the cups, and checks the
 * chosen day, the requests it sends and the tiles it brings up. The fixture reads the choice from
 * the label colors, the scroll position from the strip's content and the asked day from the
 * server's record of calls. Labels are counted from 0 but season days from 1, so index 7 asks for
 * day 8. Server replies and rules are prepared before the step that fetches them.
 */
#include "engine/geometry/RectTransform.h"
#include "engine/time/WallClock.h"
#include "tests/journeys/league/LeagueTest.h"
#include "ui/localization/format/Times.h"

namespace Testing {
namespace {

using testing::ElementsAre;

class MatchDaysTest : public LeagueTest {
public:
    /// The labels of the shown strip that have that colour, by index.
    QList<int> DaysIn(const QColor& color) const {
        QList<int> days;
        const auto buttons = All("DayButton");
        for (int index = 0; index < buttons.size(); ++index) {
            if (Engine::Find<Engine::Label>(buttons[index], "Text")->Color() == color)
                days.append(index);
        }
        return days;
    }

    QList<int> Chosen() const { return DaysIn({255, 128, 0}); }
    double ContentX() const { return Get<Engine::RectTransform>("DayStrip/Content")->AnchoredX(); }
    // Needs at least one recorded request, since back() on an empty list is undefined. After
    // ClearCalls, a new request must arrive before this is called.
    int LastRequestedDay() {
        return Server().Requests<Proto::Match::ListMatchByDayRequest>("ListMatchByDay").back().seasonday();
    }
};

TEST_F(MatchDaysTest, TheLeagueOpensOnTodayAndFollowsTapsAndDrags) {
    StartGame();
    OpenLeaguePage("MatchesTab");
    Rest();
    const QStringList labels = Column("DayButton", "Text");
    ASSERT_EQ(labels.size(), 18);
    EXPECT_EQ(labels[0], "Day 1\n" + UI::Times::DayMonth(Engine::WallClock::Now().addDays(-8)));
    EXPECT_EQ(labels[8], "Day 9\nToday");
    EXPECT_EQ(labels[9], "Day 10\nTomorrow");
    EXPECT_THAT(Chosen(), ElementsAre(8));
    // A label is 200 wide and the content stands at 440 - 200 * index, so index 8 gives -1160.
    EXPECT_EQ(ContentX(), 440 - 200 * 8);

    Tap(All("DayButton")[7]);
    // Half a second catches the strip on its way from -1160 to -960. A strip that jumped would
    // already be at the end value and fail the strict bounds.
    Wait(0.5);
    EXPECT_GT(ContentX(), 440 - 200 * 8);
    EXPECT_LT(ContentX(), 440 - 200 * 7);
    Rest();
    EXPECT_EQ(LastRequestedDay(), 8);
    // Today, index 8, keeps a color of its own once another day is chosen.
    EXPECT_THAT(DaysIn(Qt::cyan), ElementsAre(8));

    Server().ClearCalls();
    // The drag takes the strip from index 7 to 9. One request is expected, so index 8, passed on
    // the way, must not ask for its matches.
    Drag("DayStrip", {-200, 0});
    Rest();
    EXPECT_THAT(Chosen(), ElementsAre(9));
    EXPECT_EQ(Server().RequestCount("ListMatchByDay"), 1);
    EXPECT_EQ(LastRequestedDay(), 10);

    for (int drag = 0; drag < 3; ++drag)
        Drag("DayStrip", {-500, 0});
    Rest();
    EXPECT_EQ(LastRequestedDay(), 18);
    // The strip stops at the last of its 18 labels, index 17, however far the drags would go: 440
    // - 3400 = -2960.
    EXPECT_EQ(ContentX(), 440 - 200 * 17);
}

TEST_F(MatchDaysTest, OnlyTheDayAskedForLastIsListed) {
    StartGame();
    OpenLeaguePage("MatchesTab");
    QList<int> listed;
    QObject listener;
    Network::StateManager::OnMatchesLoaded.Subscribe(
        &listener, [&](const std::vector<Proto::Match::MatchMessage>& matches, Proto::Match::MatchType) {
            listed.append(matches.at(0).seasonday());
        });
    // No step runs between the three calls, so days 3 and 5 are outdated before their replies are
    // handled. Day 4 lies between them, which shows that the order of asking decides and not the
    // day's number.
    for (const int day : {3, 5, 4})
        State().RenderLeagueMatches(day);
    Step(3);
    EXPECT_THAT(listed, ElementsAre(4));
}

using MatchDaysLook = Testing::InEdition<MatchDaysTest>;

TEST_P(MatchDaysLook, ACupOpensOnItsNextRoundAndAnUndrawnRoundIsEmpty) {
    StartGame();
    OpenCompetition("WorldTab");
    Rest();
    EXPECT_THAT(Chosen(), ElementsAre(2));
    EXPECT_EQ(All("MatchTile").size(), 2);

    Server().Script("GetWorldCupGroup", Proto::WorldCup::GetWorldCupGroupResponse());
    Tap(All("DayButton")[3]);
    FastForward(kPatienceSeconds);
    EXPECT_FALSE(Shown("MatchTile"));
    EXPECT_TRUE(Shown("WorldCupMatchesSubScreen/EmptyText"));
    Screenshot("cup-empty");
}

TEST_F(MatchDaysTest, RepeatedAndUnknownCupDaysAreSkipped) {
    Server().WithWorld([](Standin::World& world) {
        auto& cup = *world.rules.mutable_worldcup();
        // Two rounds on one day share a label, which leaves three with the final at index 2.
        cup.set_semifinalsday(cup.quarterfinalsday());
        world.rules.clear_leaguecup();
    });
    StartGame();
    OpenCompetition("WorldTab");
    const QStringList labels = Column("DayButton", "Text");
    ASSERT_EQ(labels.size(), 3);
    EXPECT_TRUE(labels[2].startsWith("Final\n"));
    EXPECT_TRUE(Chosen().isEmpty());
    EXPECT_TRUE(Shown("MatchTile"));

    OpenCompetition("LeagueCupTab");
    // A strip without days must also bear a drag.
    Drag("DayStrip", {-300, 0});
    EXPECT_FALSE(Shown("DayButton"));
    EXPECT_TRUE(Shown("MatchTile"));
}

TEST_F(MatchDaysTest, AFailedFetchShowsNoOtherCompetitionsMatches) {
    log.Allow("Scripted failure");
    Server().Fail("GetLeagueCupGroup", Standin::Code::Internal, "Scripted failure", Standin::Server::kAlways);
    StartGame();
    // The league's matches are loaded first, so that tiles left over from them would show up under
    // the failed cup.
    OpenLeaguePage("MatchesTab");
    OpenCompetition("LeagueCupTab");
    FastForward(kPatienceSeconds);
    EXPECT_FALSE(Shown("MatchTile"));
    EXPECT_TRUE(Shown("LeagueCupMatchesSubScreen/EmptyText"));
    Tap("LeagueScreen/BackButton");
    EXPECT_TRUE(Shown("CompetitionsSubScreen"));
}

IN_EVERY_EDITION(MatchDaysLook);

} // namespace
} // namespace Testing

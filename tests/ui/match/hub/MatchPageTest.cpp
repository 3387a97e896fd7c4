/*
 * Checks the match page by pushing made-up match states through the test server and reading the
 * rows, the score board and the bonus that result. Open starts the game in an edition, enters the
 * live match and keeps its state as a template; Match derives new states from that template, with
 * times reckoned from the wall clock, and Push delivers one and waits for its arrival. Open
 * therefore has to come first in any test that uses Match. The later suites repeat the page in
 * every edition, with screenshots, geometry checks and spoilt data.
 */
#include "engine/time/WallClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/MatchSteps.h"
#include "ui/localization/format/Times.h"
#include "ui/match/floorlist/InningList.h"
#include "ui/match/floorlist/MatchInningTab.h"
#include "ui/shell/screens/Screen.h"

namespace {

using namespace Proto::Match;
using Config::GameType;
using testing::ElementsAre;
using Testing::FloorRow;

// Nine floors last 540 seconds, so 6 * kFloorSeconds + 30 is the middle of the floor numbered 6,
// the seventh.
constexpr int kFloorSeconds = 60;

/// The match page, on which the server shows whatever state the test makes up.
class MatchPage : public Testing::GameTest {
protected:
    // The edition is chosen before the game starts. The template is copied after the live match
    // has opened, since CurrentMatchState has to hold a match by then, and as a copy it is
    // untouched by later pushes.
    void Open(GameType game = GameType::Tirn) {
        edition = game;
        Testing::SkipMatchOnboarding(*this);
        StartGame();
        Testing::OpenLiveMatch(*this);
        _base = *State().CurrentMatchState;
    }

    /// A match of the own team at home, in which each floor that is over went 2:1.
    SubscriptionMatchState Match(MatchStatus status, int secondsPlayed, int floors = 9) const {
        // Turns a second of the match into a time of day. With 90 seconds played, second 60 lies
        // 30 seconds back; a negative secondsPlayed puts the kick-off ahead, so -600 means that it
        // starts in ten minutes.
        const auto at = [&](int second) {
            return UI::Times::ToText(Engine::WallClock::Now().addSecs(second - secondsPlayed)).toStdString();
        };
        SubscriptionMatchState match = _base;
        // The template may have the own team on either side; afterwards team-1 is at home, which
        // the 2:1 results rely on.
        if (match.hometeam().teamid() != "team-1")
            match.mutable_hometeam()->Swap(match.mutable_awayteam());
        match.set_status(status);
        match.set_matchtime(at(0));
        match.clear_floors();
        for (int number = 0; number < floors; ++number) {
            // Each floor starts as a copy of the template's first, which brings its players along;
            // the lines below overwrite what must differ between floors.
            SubscriptionFloorState& floor = *match.add_floors() = _base.floors(0);
            // A floor is over from the very second it ends: after 570 seconds of ten floors,
            // numbers 0 to 8 are over and number 9 is running, without a winner or a score.
            const bool over = (number + 1) * kFloorSeconds <= secondsPlayed;
            floor.set_floorid("floor-" + std::to_string(number));
            floor.set_floor(number);
            floor.set_start(at(number * kFloorSeconds));
            floor.set_end(at((number + 1) * kFloorSeconds));
            floor.set_homepower(300);
            floor.set_awaypower(100);
            floor.set_winner(over ? HOME : MATCH_SIDE_DEFAULT);
            floor.set_homescore(over ? 2 : 0);
            floor.set_awayscore(over ? 1 : 0);
        }
        return match;
    }

    /// Steps `frames` once the state has arrived; by default the rows below the view have followed by then.
    void Push(SubscriptionMatchState match, int frames = 10) {
        // A new stamp for each push lets the wait below tell this state from an earlier one with
        // otherwise equal content.
        const std::string stamp = std::to_string(++_pushes);
        match.set_timestamp(stamp);
        // Some tests change the match id, so the viewed match has to follow the one that is
        // pushed.
        State().CurrentViewedMatch = Engine::ToQt(match.matchid());
        // A later reply on the stream must repeat this state, or the server's own match would
        // replace it. The lambda keeps its own copy, as match is gone once Push returns.
        Server().Rewrite([match](const std::string& method, Standin::Message& reply) {
            if (method == Standin::kMatchStream)
                reply.CopyFrom(match);
        });
        Server().Push(Standin::kMatchStream, match);
        // The times in the match are reckoned from the clock when it was made up, which must not move meanwhile.
        AwaitArrival([&] { return State().CurrentMatchState->timestamp() == stamp; });
        Step(frames);
    }

    /// The titles of the rows and separators, from the top.
    QStringList Listed() const {
        QStringList titles;
        // Inactive children, such as rows made ahead, are left out. A floor row keeps its title in
        // a child named Text, while a separator is read as a whole.
        for (QQuickItem* child : Get("InningsScrollView/Content")->childItems())
            if (Engine::IsActive(child))
                titles.append(Text(child->objectName() == "FloorRow" ? Engine::Find(child, "Text") : child));
        return titles;
    }

    QString Totals() const {
        return Engine::Find<Engine::Label>(Get("ScoreBoard"), "NumberTabsTotal/TabHome/Number")->Text() + ':' +
               Engine::Find<Engine::Label>(Get("ScoreBoard"), "NumberTabsTotal/TabEnemy/Number")->Text();
    }

    int Inset() const { return Engine::FindOfType<UI::Match::InningList>()->TopInset(); }

    // Set by Open and read by Match, which needs at least one floor in it.
    SubscriptionMatchState _base;

private:
    int _pushes = 0;
};

TEST_F(MatchPage, FloorsAreListedNewestFirstUnderTheirPeriods) {
    Open(GameType::Drovaline);
    SubscriptionMatchState match = Match(LIVE, 570, 10);
    // Puts the message out of order, so the expected titles prove that the list sorts by floor
    // number. Titles count from one: number 9 is "Shift 10", and as the tenth floor it falls under
    // overtime.
    match.mutable_floors()->SwapElements(0, 7);
    Push(match);
    EXPECT_THAT(Listed(),
                ElementsAre("Overtime", "Shift 10", "3rd period", "Shift 9", "Shift 8", "Shift 7", "2nd period",
                            "Shift 6", "Shift 5", "Shift 4", "1st period", "Shift 3", "Shift 2", "Shift 1"));
    EXPECT_EQ(Text("Minutes"), "OT");
}

TEST_F(MatchPage, TheRowsInViewStandAtOnceAndTheRestFollowInOrderThroughScrollsAndPushes) {
    Open(GameType::Drovaline);
    const QStringList whole{"Overtime",   "Shift 12", "Shift 11",   "Shift 10", "3rd period", "Shift 9",
                            "Shift 8",    "Shift 7",  "2nd period", "Shift 6",  "Shift 5",    "Shift 4",
                            "1st period", "Shift 3",  "Shift 2",    "Shift 1"};
    auto* list = Get<Engine::ScrollView>("InningsScrollView");
    const double view = list->Viewport()->height();
    const auto viewFilled = [&] {
        return Get("InningsScrollView/Content")->childrenRect().bottom() >= list->Offset().y() + view;
    };
    // Frame by frame until the list is whole: each frame shows the top of the whole list.
    const auto madeInTurn = [&](const char* when) {
        SCOPED_TRACE(when);
        QStringList listed = Listed();
        EXPECT_LT(listed.size(), whole.size()) << "all rows in one frame";
        // The limit of twenty frames makes a list that stops growing fail the comparison below
        // instead of looping for ever.
        for (int frame = 0; frame < 20 && listed != whole; ++frame) {
            EXPECT_EQ(listed, whole.mid(0, listed.size()));
            Step();
            listed = Listed();
        }
        EXPECT_EQ(listed, whole);
    };

    // The match page shows another match than before, as when it opens.
    SubscriptionMatchState match = Match(LIVE, 690, 12);
    match.set_matchid("match-elsewhere");
    // Scrolls away first, so that the zero offset expected below shows that another match resets
    // the scroll.
    list->SetOffset({0, 600});
    // With no frames stepped, the checks see the list as the arrival left it, before further rows
    // are made.
    Push(match, 0);
    EXPECT_EQ(list->Offset().y(), 0);
    EXPECT_TRUE(viewFilled());
    madeInTurn("another match");

    // A scroll while the rows are being made stays where the player left it.
    match.set_matchid(_base.matchid());
    Push(match, 0);
    list->SetOffset({0, 600});
    const double scrolled = list->Offset().y();
    EXPECT_GT(scrolled, 0);
    madeInTurn("scrolled");
    EXPECT_EQ(list->Offset().y(), scrolled);

    // A push onto whole rows is made at once; pushes while the rows are being made replace them all, even those
    // not yet made, and keep the view filled.
    for (auto& floor : *match.mutable_floors())
        floor.set_awaypower(150);
    Push(match, 0);
    EXPECT_EQ(Listed(), whole);
    match.set_matchid("match-elsewhere");
    // One frame leaves the list half made, with rows still to come that hold the away power of
    // 150. The next push has to replace those as well, which the check for 200 in all twelve rows
    // shows.
    Push(match, 1);
    for (auto& floor : *match.mutable_floors())
        floor.set_awaypower(200);
    match.mutable_floors(11)->set_homepower(777);
    list->SetOffset({0, 600});
    const double pushedAt = list->Offset().y();
    EXPECT_GT(pushedAt, 0);
    Push(match, 0);
    EXPECT_EQ(list->Offset().y(), pushedAt);
    EXPECT_TRUE(viewFilled());
    madeInTurn("pushed while made");
    EXPECT_EQ(list->Offset().y(), pushedAt);
    const QList<QQuickItem*> rows = All("FloorRow");
    EXPECT_EQ(rows.size(), 12);
    for (QQuickItem* row : rows)
        EXPECT_EQ(Get<UI::Match::MatchInningTab>(row)->floor->awaypower(), 200);

    // A list put away while its rows are being made makes the rest once it is shown again, those in view at once,
    // also when it was put away scrolled below the rows that stand.
    match.set_matchid(_base.matchid());
    Push(match, 0);
    list->SetOffset({0, 600});
    Engine::SetActive(list, false);
    Step(10);
    Engine::SetActive(list, true);
    // Before the column has laid them out in a frame.
    const QQuickItem* column = Get("InningsScrollView/Content");
    // The positions of the rows are not settled yet, so their reach is added up from heights and
    // spacing instead of being read from childrenRect.
    double standing = 0;
    for (const QQuickItem* child : column->childItems())
        standing += Engine::IsActive(child) ? child->height() + column->property("spacing").toDouble() : 0;
    EXPECT_GE(standing, list->Offset().y() + view);
    madeInTurn("put away");
}

TEST_F(MatchPage, TheScreenIsCoveredUntilTheFirstMatchHasArrived) {
    Testing::SkipMatchOnboarding(*this);
    StartGame();
    const QQuickItem* overlay = Get<UI::Screen>("HomeScreen")->loadingScreen->Item();
    // Holds back the match stream before the tap, so that the page opens with nothing to show and
    // the overlay has to stay until Heal lets the answer through.
    Server().NeverAnswer(Standin::kMatchStream);
    Tap("MatchTile");
    Step(5);
    EXPECT_TRUE(Engine::IsShown(overlay));
    Server().Heal(Standin::kMatchStream);
    WaitShown("FloorRow");
    EXPECT_FALSE(Engine::IsShown(overlay));
}

TEST_F(MatchPage, RowsForTheViewAreMadeAheadWhileThePageHidesAndTheFirstMatchFillsThemIn) {
    Testing::SkipMatchOnboarding(*this);
    StartGame();
    QList<QQuickItem*> ahead;
    // Separators are entered as null and removed below, which leaves the floor rows in their
    // order.
    for (QQuickItem* child : Get("InningsScrollView/Content")->childItems())
        ahead.append(child->objectName() == "FloorRow" ? child : nullptr);
    ahead.removeAll(nullptr);
    ASSERT_GE(ahead.size(), 3);
    EXPECT_TRUE(std::ranges::none_of(ahead, Engine::IsActiveSelf)) << "put away until a match fills them";
    EXPECT_TRUE(Get("InningsScrollView")->property("empty").toBool());

    Testing::OpenLiveMatch(*this);
    QList<QQuickItem*> listed;
    for (QQuickItem* child : Get("InningsScrollView/Content")->childItems())
        if (Engine::IsActiveSelf(child))
            listed.append(child);
    // The match may list more or fewer rows than were made ahead, so the common part is compared.
    // Equal pointers in equal order mean that the rows were filled in and not made again.
    const qsizetype filled = std::min(listed.size(), ahead.size());
    EXPECT_EQ(listed.mid(0, filled), ahead.mid(0, filled));
    for (QQuickItem* row : listed.mid(0, filled))
        EXPECT_NE(Get<UI::Match::MatchInningTab>(row)->floor, nullptr);
}

TEST_F(MatchPage, APushReplacesTheRowsThatChangedAndClosesTheOneThatWasOpened) {
    Open();
    SubscriptionMatchState match = Match(LIVE, 6 * kFloorSeconds + 30);
    Push(match);
    // A QPointer turns null when its item is destroyed, so the comparison after the push cannot be
    // met by a new row at the same address.
    const QPointer<QQuickItem> untouched = FloorRow(8);
    Tap(untouched.data());
    match.mutable_floors(6)->set_homepower(777);
    Push(match);
    EXPECT_EQ(Text(Engine::Find(FloorRow(6), "Power")), "777");
    EXPECT_EQ(FloorRow(8), untouched);
    // The tap had opened this row; 290 is the height of a closed row whose floor is still to come,
    // whereas an open one has 400.
    EXPECT_EQ(FloorRow(8)->height(), 290);
    EXPECT_EQ(Listed().value(2), "Phase 7");

    // Moves from second 390 to 450, past the end of floor 6 at 420 and into floor 7. The pushed
    // match is unchanged and still names no winner for floor 6, so the new heights come from the
    // clock.
    SkipWallTime(kFloorSeconds);
    Push(match);
    EXPECT_EQ(FloorRow(6)->height(), 280) << "time alone finishes a floor";
    EXPECT_EQ(FloorRow(7)->height(), 400);
}

TEST_F(MatchPage, OfTwoStatesInOneFrameTheSecondIsListedWhenItDiffers) {
    Open();
    SubscriptionMatchState match = Match(LIVE, 6 * kFloorSeconds + 30);
    Push(match);
    // Raises the event without the server and without stepping a frame, so several states arrive
    // before the list can be drawn. Each call wraps a fresh copy: the first two are equal in
    // content though not in address, and the third, with 777, is the one that must be listed.
    const auto arrive = [&] {
        State().CurrentMatchState = std::make_shared<const SubscriptionMatchState>(match);
        Network::StateManager::OnMatchLoaded.Raise();
    };
    arrive();
    arrive();
    match.mutable_floors(6)->set_homepower(777);
    arrive();
    Step(10);
    EXPECT_EQ(Text(Engine::Find(FloorRow(6), "Power")), "777");
    EXPECT_EQ(Listed().value(2), "Phase 7");
}

TEST_F(MatchPage, ARowOpensOnTheFirstTapAndLeadsToItsFloorOnTheSecond) {
    Open();
    Push(Match(LIVE, 6 * kFloorSeconds + 30));
    EXPECT_EQ(FloorRow(5)->height(), 280);
    EXPECT_EQ(FloorRow(6)->size(), QSizeF(1090, 400));
    // Floor 6 ends at second 420 and the match stands at 390, so just under 30 seconds remain
    // after the frames that Push steps.
    EXPECT_EQ(Text(Engine::Find(FloorRow(6), "Timer")), "00:29");
    EXPECT_EQ(FloorRow(8)->height(), 290);

    Tap(FloorRow(8));
    EXPECT_EQ(Text(Engine::Find(FloorRow(8), "Timer")), "Play");
    Tap(FloorRow(7));
    EXPECT_EQ(FloorRow(8)->height(), 290);

    Step(2);
    // Floor 7 was opened by the tap above, so this press is the second one. The push arrives
    // between press and release, when its row may be updated under the finger.
    Press(FloorRow(7));
    Push(Match(LIVE, 6 * kFloorSeconds + 31));
    Release();
    EXPECT_TRUE(Shown("InningSubScreen")) << "a push under the finger must not swallow the tap";
    EXPECT_EQ(State().CurrentViewedInning, "floor-7");
}

TEST_F(MatchPage, TheOwnTeamKeepsItsColoursWhenItPlaysAway) {
    Open(GameType::Talsena);
    SubscriptionMatchState match = Match(LIVE, 8 * kFloorSeconds + 30);
    // From here the home side is the opponent. The floors that HOME won therefore count as lost,
    // the home power of 300 belongs to the enemy bar, and the home players cleared from floor 8
    // are the opponent's.
    match.mutable_hometeam()->Swap(match.mutable_awayteam());
    match.mutable_floors(6)->set_awaypower(300);
    match.mutable_floors(8)->clear_homeownerplayers();
    Push(match);

    EXPECT_EQ(Get<Engine::Label>("HomeSign/Home")->Color(), QColor(185, 16, 16));
    EXPECT_EQ(Get<Engine::Label>("EnemySign/Enemy")->Color(), QColor(62, 134, 154));
    const auto* bar = Engine::Find<Engine::Picture>(FloorRow(8), "ProgressBarPlate/ProgressEnemy");
    EXPECT_EQ(bar->FillOrigin(), Engine::Picture::FromLeft);
    // The opponent holds 300 of 400 points of power. The light must sit where that share ends on
    // the bar.
    EXPECT_DOUBLE_EQ(bar->FillAmount(), 0.75);
    const QQuickItem* marker = Engine::Find(FloorRow(8), "ProgressBarPlate/Light");
    EXPECT_NEAR(marker->x() + marker->width() / 2, bar->x() + 0.75 * bar->width(), 1);
    EXPECT_EQ(Text(Engine::Find(FloorRow(8), "PlayerIcon")), "Empty\nEmpty");

    const auto background = [this](int floor) {
        return Get<UI::Match::MatchInningTab>(FloorRow(floor))->property("backgroundSprite").toUrl().fileName();
    };
    EXPECT_EQ(background(7), "diamond-lost.svg");
    EXPECT_EQ(background(6), "") << "equal powers";

    Tap("HomeSign");
    WaitUntil([this] { return Shown("PopupDim"); });
}

TEST_F(MatchPage, TheLiveBonusCountsDownToTheStartAndIsOnlyForThoseWhoMayPlay) {
    Open(GameType::Talsena);
    // Three days, 5 hours, 12 minutes and 10 seconds before the kick-off, the same figures that
    // the text has to end with.
    Push(Match(READY, -(((3 * 24 + 5) * 60 + 12) * 60 + 10)));
    const QString ahead = Text("LiveBonusTab/InfoText");
    EXPECT_TRUE(ahead.endsWith("\n3d, 05:12:10")) << ahead.toStdString();
    EXPECT_FALSE(Get<Engine::Button>("LiveBonusTab/Button")->IsInteractable());
    EXPECT_EQ(Inset(), 235);
    EXPECT_EQ(FloorRow(8)->height(), 400);

    Wait(0.5);
    Push(Match(READY, -600));
    // The earlier countdown has already run for half a second. If it still ticked, it would do so
    // within the next 0.7 seconds, and the ten seconds skipped would make the text differ; the new
    // countdown is not due yet.
    const QString countdown = Text("LiveBonusTab/InfoText");
    SkipWallTime(10);
    Wait(0.7);
    EXPECT_EQ(Text("LiveBonusTab/InfoText"), countdown) << "only the countdown started last may tick";

    Push(Match(READY, -3));
    FastForward(4.5);
    EXPECT_TRUE(Get<Engine::Button>("LiveBonusTab/Button")->IsInteractable());
    EXPECT_EQ(FloorRow(0)->height(), 400) << "the first floor opens by itself";

    // Joining now, with the kick-off 30 seconds back, makes the player a latecomer: no bonus, a
    // comment instead, and "Watch" where an earlier member reads "Play". It is set before the push
    // so that the new state is judged by it.
    State().teamJoinTime = Engine::WallClock::Now();
    Push(Match(LIVE, 30));
    EXPECT_FALSE(Shown("LiveBonusTab"));
    EXPECT_EQ(Inset(), 100);
    EXPECT_TRUE(Shown("LateComment"));
    Tap(FloorRow(8));
    EXPECT_EQ(Text(Engine::Find(FloorRow(8), "Timer")), "Watch");
}

TEST_F(MatchPage, TheFootballBoardFollowsTheStatusAndHoldsBackAFreshResult) {
    Open();
    Push(Match(READY, -600));
    EXPECT_THAT(Texts("GameTime"),
                testing::Contains(Engine::WallClock::Now().addSecs(600).toLocalTime().toString("HH:mm")));
    EXPECT_FALSE(Shown("NumberTabsTotal"));

    // Half of the 540 seconds stand for half of the 90 minutes, and four floors at 2:1 add up to
    // 8:4.
    Push(Match(LIVE, 270));
    EXPECT_EQ(Text("Minutes"), "45'");
    EXPECT_EQ(Totals(), "8:4");

    // The last floor ended ten seconds ago, so its result is still held back and the totals cover
    // eight floors, 16:8. Once the fast-forward has passed, the ninth is added and the best
    // players appear.
    Push(Match(FINISHED, 9 * kFloorSeconds + 10));
    EXPECT_EQ(FloorRow(8)->height(), 340);
    EXPECT_EQ(Totals(), "16:8");
    EXPECT_FALSE(Shown("BestPlayersTab"));
    FastForward(12.5);
    EXPECT_EQ(FloorRow(8)->height(), 280);
    EXPECT_EQ(Totals(), "18:9");
    EXPECT_TRUE(Shown("BestPlayersTab"));
    EXPECT_EQ(Inset(), 550);

    // This time the end lies sixty seconds back instead of ten, and the best players must show
    // within the few frames that Push steps.
    Push(Match(LIVE, kFloorSeconds + 5));
    Push(Match(FINISHED, 600));
    EXPECT_TRUE(Shown("BestPlayersTab")) << "an announcement that is cut short must not hold the result back for good";
}

TEST_F(MatchPage, TheHockeyBoardCountsPeriodsDownAndStaysLiveUntilTheLastResultIsOut) {
    Open(GameType::Drovaline);
    // Fifty seconds of the period's three minutes are left, which the board shows as 5.6 of its 20: in the middle of
    // a minute, so that a slow delivery does not carry it into the next.
    Push(Match(LIVE, 5 * kFloorSeconds + 10));
    // Three floors at 2:1 make a period of 6:3. Floors 3 and 4 are over too, but their period is
    // not, so it keeps its dashes.
    EXPECT_EQ(Text("PeriodScore"), "(6:3,-:-,-:-)");
    EXPECT_EQ(Text("Minutes"), "05'");

    Push(Match(FINISHED, 9 * kFloorSeconds + 10));
    // The third period waits for the last floor, whose result is held back, and the live totals
    // leave that floor out as well.
    EXPECT_EQ(Text("PeriodScore"), "(6:3,6:3,-:-)");
    EXPECT_THAT(Texts("NumberTabsTotal Live"), ElementsAre("16", ":", "8"));
    FastForward(12.5);
    EXPECT_TRUE(Shown("MatchEndedText"));
    EXPECT_FALSE(Shown("HomeSign/Online"));
}

TEST_F(MatchPage, TheBaseballColumnsShowOneMatchOnly) {
    Open(GameType::Talsena);
    Push(Match(LIVE, 9 * kFloorSeconds + 30, 10));
    EXPECT_FALSE(Shown("NumberTabs9"));
    Push(Match(FINISHED, 12 * kFloorSeconds + 30, 12));
    EXPECT_THAT(Texts("NumberTabs12"), ElementsAre("12", "2", "1"));
    EXPECT_EQ(Get("ScoreBoard")->height(), 950);

    SubscriptionMatchState another = Match(LIVE, 9 * kFloorSeconds + 30, 10);
    // The new id matters: column 12 was filled by the match before, and this one has ten floors,
    // so the column must return to dashes and the board to its lower height.
    another.set_matchid("another");
    Push(another);
    EXPECT_THAT(Texts("NumberTabs12"), ElementsAre("12", "-", "-"));
    EXPECT_EQ(Get("ScoreBoard")->height(), 500);
}

using MatchPageLook = Testing::InEdition<MatchPage>;

TEST_P(MatchPageLook, ShowsTheBonusBeforeTheStartAndTheLateComerAfterIt) {
    Open(GetParam());
    Push(Match(READY, -600));
    EXPECT_TRUE(Shown("LiveBonusTab"));
    Screenshot("match-ready");

    SubscriptionMatchState away = Match(LIVE, 8 * kFloorSeconds + 30);
    away.mutable_hometeam()->Swap(away.mutable_awayteam());
    Push(away);
    Screenshot("match-away");

    Push(Match(LIVE, 570, 10));
    Screenshot("match-overtime");

    State().teamJoinTime = Engine::WallClock::Now();
    Push(Match(LIVE, 30));
    Tap(FloorRow(8));
    EXPECT_TRUE(Shown("LateComment"));
    Screenshot("match-too-late");
}

/// What of a row can be seen: the part that lies within every clipping item above it.
QRectF InView(const QQuickItem* item) {
    // An item that lies wholly outside a clipping ancestor ends as an empty rectangle, which the
    // test below takes as not in view.
    QRectF seen = item->mapRectToScene(item->boundingRect());
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        if (above->clip())
            seen = seen.intersected(above->mapRectToScene(above->boundingRect()));
    return seen;
}

TEST_P(MatchPageLook, NoRowPeepsThroughAGapOrHidesUnderTheBoardOrTheBonus) {
    Open(GetParam());
    // A hidden item gives an empty rectangle whose bottom is 0, so it does not add to the covered
    // height.
    const auto sceneRect = [this](const char* name) {
        const QQuickItem* item = Get(name);
        return Shown(name) ? item->mapRectToScene(item->boundingRect()) : QRectF();
    };
    // A live match with its bonus to collect, and a finished one with its best players.
    for (const auto& [status, seconds] :
         {std::pair{LIVE, 8 * kFloorSeconds + 30}, {FINISHED, 9 * kFloorSeconds + 60}}) {
        SCOPED_TRACE(status);
        Push(Match(status, seconds));
        FastForward(1);
        const QRectF bonus = sceneRect("LiveBonusTab");
        // The bonus stands below the board in some layouts and at the foot of the page in others.
        // At the foot it limits the rows from below; otherwise it counts among the covers above
        // them.
        const bool bonusAtTheFoot = !bonus.isEmpty() && bonus.top() > Get("ScoreBoard")->height();
        double coveredTo = 0;
        for (const char* cover : {"ScoreBoard", "BestPlayersTab", "LateComment"})
            coveredTo = std::max(coveredTo, sceneRect(cover).bottom());
        if (!bonus.isEmpty() && !bonusAtTheFoot)
            coveredTo = std::max(coveredTo, bonus.bottom());
        const double openTo =
            bonusAtTheFoot
                ? bonus.top()
                : Get("InningsScrollView")->mapRectToScene(Get("InningsScrollView")->boundingRect()).bottom();

        const QQuickItem* list = Get("InningsScrollView/Viewport");
        const QList<QQuickItem*> entries = Get("InningsScrollView/Content")->childItems();
        for (const auto& [end, by] : {std::pair{"at rest", 0.0}, {"scrolled down", -4000.0}, {"scrolled up", 4000.0}}) {
            SCOPED_TRACE(end);
            if (by != 0) {
                // The drag is aimed at an entry whose centre is in view, because a clipped centre
                // could not be grabbed.
                const auto held = std::ranges::find_if(entries, [](const QQuickItem* entry) {
                    return InView(entry).contains(entry->mapToScene(entry->boundingRect().center()));
                });
                ASSERT_NE(held, entries.end());
                Drag(*held, QPointF(0, by), 0.2);
                // Gives the movement time to settle, so that the list rests at its end before it
                // is measured.
                FastForward(3);
            }
            for (QQuickItem* entry : entries) {
                const QRectF seen = InView(entry);
                if (!Engine::IsShown(entry) || seen.isEmpty())
                    continue;
                const std::string title =
                    Text(entry->objectName() == "FloorRow" ? Engine::Find(entry, "Text") : entry).toStdString();
                EXPECT_GE(seen.top(), coveredTo - 1) << title;
                EXPECT_LE(seen.bottom(), openTo + 1) << title;
            }
            // A negative drag moves the list to its last entry; at rest and after the drag back,
            // the first one has to show in full.
            const QQuickItem* whole = by < 0 ? entries.back() : entries.front();
            const QRectF wholly = whole->mapRectToScene(whole->boundingRect());
            EXPECT_EQ(InView(whole).height(), wholly.height()) << "the end of the list shows whole";
            EXPECT_TRUE(list->property(by < 0 ? "atYEnd" : "atYBeginning").toBool());
        }
        Screenshot(status == LIVE ? "match-live" : "match-finished");
    }
}

IN_EVERY_EDITION(MatchPageLook);

class BrokenMatchPage : public MatchPage, public testing::WithParamInterface<GameType> {};

TEST_P(BrokenMatchPage, ShowsWhatItCanAndStillWritesTheTotals) {
    Open(GetParam());
    log.Expect("its times do not parse");
    // Each match is built at second 2000, when even sixteen floors are over, so n floors give a
    // total of 2n:n before spoiling. The rows and totals are checked apart: a floor whose end does
    // not parse loses its row, yet its score still counts, giving 8 rows and 18:9.
    const struct {
        const char* fault;
        int floors;
        std::function<void(SubscriptionMatchState&)> spoil;
        int rows;
        QString totals;
    } cases[] = {
        {"sixteen floors", 16, [](auto&) {}, 16, "32:16"},
        {"no floors", 0, [](auto&) {}, 0, "0:0"},
        {"missing floors", 4, [](auto&) {}, 4, "8:4"},
        {"unknown status", 9, [](auto& match) { match.set_status(MatchStatus(42)); }, 9, "18:9"},
        {"absent teams", 2, [](auto& match) { match.clear_hometeam(), match.clear_awayteam(); }, 2, "4:2"},
        {"no players", 1, [](auto& match) { match.mutable_floors(0)->clear_homeownerplayers(); }, 1, "2:1"},
        {"unparsable end", 9, [](auto& match) { match.mutable_floors(2)->set_end("later"); }, 8, "18:9"},
        {"unparsable kick-off", 3, [](auto& match) { match.set_status(READY), match.set_matchtime("?"); }, 3, "6:3"},
        {"extreme numbers", 2,
         [](auto& match) {
             // Neither number fits a normal match, but both floors must still get a row.
             match.mutable_floors(0)->set_floor(-7);
             match.mutable_floors(1)->set_floor(INT_MAX);
             // Together with the 2 of the other floor, this exceeds the range of int, so the
             // expected total of 2147483649 requires a wider sum.
             match.mutable_floors(1)->set_homescore(INT_MAX);
         },
         2, "2147483649:2"},
    };
    for (const auto& [fault, floors, spoil, rows, totals] : cases) {
        SCOPED_TRACE(fault);
        SubscriptionMatchState match = Match(LIVE, 2000, floors);
        spoil(match);
        Push(match);
        EXPECT_EQ(All("FloorRow").size(), rows);
        EXPECT_EQ(Totals(), totals);
    }
    // Uses the row left by the extreme numbers, so that case has to stay last in the table.
    Tap(FloorRow(INT_MAX));
    FastForward(1);
    EXPECT_TRUE(Shown("InningSubScreen"));
}

IN_EVERY_EDITION(BrokenMatchPage);

} // namespace

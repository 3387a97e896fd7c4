#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Picture.h"
#include "tests/journeys/floor/FloorTest.h"
#include "tests/support/LookSteps.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/floorlist/InningList.h"
#include "ui/match/pitch/PlaygroundPlayersMovement.h"
#include "ui/match/spin/BetControls.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FloorScreenTest : public Testing::FloorTest {
public:
    using FloorTest::FloorTest;
    using Players = google::protobuf::RepeatedPtrField<Proto::Match::FloorPlayerState>;

    /// Names each player after `prefix` and their power.
    static void Fill(Players* players, const std::string& prefix, const std::vector<int>& powers) {
        players->Clear();
        for (const int power : powers) {
            auto* player = players->Add();
            player->set_username(prefix + std::to_string(power));
            player->set_userid("user-2");
            player->set_power(power);
            // Keeps the number to two digits: a power of 1500 gives 0.
            player->set_kitnumber(power % 100);
        }
    }

    // Keeps a lookup within this screen, since other screens may use the same object names.
    static QString OnFloor(const QString& path) { return "InningSubScreen/" + path; }
    QPointF Anchored(const QString& path) const {
        return Get<Engine::RectTransform>(OnFloor(path))->AnchoredPosition();
    }
    QString Sprite(const QString& path) const { return Get<Engine::Picture>(OnFloor(path))->Source().fileName(); }
    static UI::Match::InningInfoTab& Tab() { return *Engine::FindOfType<UI::Match::InningInfoTab>(); }

    // Returns the visible ones in the order asked for, so a test can compare with a fixed list.
    QStringList ShownOf(const QStringList& paths) const {
        QStringList shown;
        std::ranges::copy_if(paths, std::back_inserter(shown),
                             [this](const QString& path) { return Shown(OnFloor(path)); });
        return shown;
    }
};

class FloorJourney : public FloorScreenTest, public testing::WithParamInterface<Config::GameType> {
public:
    // Hands the edition on to the base fixture, whose default the plain tests use.
    FloorJourney() : FloorScreenTest(GetParam()) {}
};

TEST_P(FloorJourney, PushesMoveThePowersAndTheFloorEndsWithItsAnnouncement) {
    TakeTheFloor();
    OpenFloor();
    const QString scoreBefore = Text(OnFloor("ScoreText"));
    EXPECT_TRUE(Shown("BetControls"));
    EXPECT_EQ(Text(OnFloor("ResultTable/Bonus")), "+15% XP");

    // Remembered before the world changes, so that the wait below ends with the state that holds
    // the change.
    const auto before = State().CurrentMatchState;
    const auto [homeName, floorEnd] = Server().WithWorld([](Standin::World& world) {
        Standin::Floor& floor = *world.MyMatch().OpenFloor();
        auto& [home, away] = floor.sides;
        // Adds what is missing to the side's total and not to the player's own: a side at 5'000
        // gains 43'200, whoever else plays in it.
        home.players[0].power += 48'200 - home.Power();
        away.players[0].power += 30'100 - away.Power();
        home.players[1].emoji = "Cool";
        away.players[0].emoji = "Fire";
        return std::pair(Engine::ToQt(world.MyMatch().teams[0]->name), floor.end);
    });
    AwaitStateAfter(before);
    Pass(1.5);
    EXPECT_NE(Text(OnFloor("PowerValue")), "48.2k") << "a push shows two seconds later";
    // 2.5 seconds after the push, past the delay that the previous check still fell into.
    Pass(1);
    EXPECT_EQ(Text(OnFloor("PowerValue")), "48.2k");
    EXPECT_EQ(Text(OnFloor("PowerEnemyValue")), "30.1k");
    EXPECT_EQ(Text(OnFloor("HomeTeamName")), homeName);
    Screenshot("floor-gain");
    Pass(2);
    EXPECT_FALSE(Shown("PowerPopout"));
    // In the edition Talsena no figure has a ball.
    EXPECT_EQ(All("ProgressPlayerVis/ball").size(), edition == Config::GameType::Talsena ? 0 : 1);
    Screenshot("floor");

    const auto running = State().CurrentMatchState;
    // The floor ends by the server's clock, so that clock is read again after each jump.
    while (Server().WithWorld([](Standin::World& world) { return world.now; }) < floorEnd)
        FastForward(0.5);
    AwaitStateAfter(running);
    Pass(9);
    Screenshot("floor-announcement");
    EXPECT_THAT(Text(OnFloor("LiveTextStrip/SubObject")).toStdString(),
                testing::ContainsRegex("3rd .*: " + homeName.toStdString() + " .* [0-9]+:[0-9]+\\."));
    EXPECT_THAT(ShownOf({"BetControls", "ChanceToScore"}), IsEmpty());
    EXPECT_EQ(Text(OnFloor("ScoreText")), scoreBefore) << "the banner tells the result first";
    // The clock stands at zero while the banner runs; the floor's own score takes its place
    // further down.
    EXPECT_EQ(Text(OnFloor("TimerText")), "00:00");

    // The blink marks the end of the announcement; from here on the new score may show.
    WaitShown(OnFloor("LightUp"));
    const auto match = State().CurrentMatchState;
    const auto* floor = Tab().getRendererFloor();
    EXPECT_EQ(Text(OnFloor("ScoreText")),
              UI::Format("{0}:{1}", match->score().homescore(), match->score().awayscore()));
    // The plate that held the countdown changes one frame later than the match score.
    Step();
    EXPECT_EQ(Text(OnFloor("TimerText")), UI::Format("{0}:{1}", floor->homescore(), floor->awayscore()));
    FastForward(7);
    EXPECT_FALSE(Shown(OnFloor("LiveTextStrip")));
}

TEST_P(FloorJourney, TheBannerShowsTheResultAllTheWhileItCrossesAndHidesASecondLater) {
    static constexpr double kEndedAgo = 0.2;
    OpenFloor();
    Push(
        [](MatchState& match, FloorState&) {
            // Index 2 is the third floor, the one the screen shows.
            FloorState& floor = *match.mutable_floors(2);
            floor.set_winner(Proto::Match::HOME);
            floor.set_homescore(2);
            floor.set_awayscore(1);
            // An end 0.2 seconds ago puts the text near the start of its way, so almost the whole
            // crossing is measured.
            floor.set_end(TimeIn(-kEndedAgo));
        },
        0);
    ASSERT_TRUE(Shown(OnFloor("LiveTextStrip")));

    // At the frame rate of a phone, since the banner rises a step a frame.
    constexpr double kFrame = 1.0 / 60;
    QQuickItem* view = Get(OnFloor("LiveTextStrip/SubObject"));
    double withText = 0;
    double empty = 0;
    // Bounded at 30 seconds of frames, so a banner that never hides fails the checks below instead
    // of hanging the test.
    for (int frame = 0; Shown(OnFloor("LiveTextStrip")) && frame < 1800; ++frame) {
        // The window and the texts are both taken into scene coordinates, since the labels move
        // inside the view.
        const QRectF window = view->mapRectToScene(view->boundingRect());
        bool inView = false;
        for (const auto* text : Engine::FindAllInChildren<Engine::Label>(view))
            inView |= text->mapRectToScene(text->boundingRect()).intersects(window);
        (inView ? withText : empty) += kFrame;
        if (frame == 300)
            Screenshot("floor-banner");
        StepBy(kFrame);
    }
    // A rise of 25 steps of at least a frame each, and the second before the banner hides; the text sets out from
    // beyond the banner's margin.
    constexpr double kSlideIn = 25 * 2 * kFrame;
    constexpr double kHide = 1;
    constexpr double kMargin = 0.25;
    // 25 steps of two frames are 0.83 seconds. With the 0.2 already gone and the margin of 0.25,
    // the text may miss at most 1.28 seconds of its full duration.
    EXPECT_GE(withText, UI::Match::InningList::liveTextDuration - kEndedAgo - kSlideIn - kMargin);
    // The same allowances plus the second before hiding: 0.83 + 1 + 0.25 = 2.08 seconds without
    // text at most.
    EXPECT_LE(empty, kSlideIn + kHide + kMargin);
}

IN_EVERY_EDITION(FloorJourney);

TEST_F(FloorScreenTest, TheOwnTeamIsBlueAndTheBarBadgeAndGlowsFollowThePowers) {
    // The fill is the opponent's share, so 79:21 seen by the away team gives 0.79. The badge
    // stands at 20 when home leads and at -320 otherwise, a tie included. A glow needs a share of
    // 80 in 100: 79 shows none.
    const struct {
        bool atHome;
        int home, away;
        double enemyFill;
        double badgeX;
        const char* badge;
        QStringList glows;
    } cases[] = {
        {true, 0, 0, 0.5, -320, "chance-red.svg", {}},
        {true, 80, 20, 0.2, 20, "chance-blue.svg", {"GlowRedRight"}},
        {true, 20, 80, 0.8, -320, "chance-red.svg", {"GlowBlueLeft"}},
        {false, 79, 21, 0.79, 20, "chance-red.svg", {}},
        {false, 100, 0, 1, 20, "chance-red.svg", {"GlowBlueRight"}},
        {false, 10, 90, 0.1, -320, "chance-blue.svg", {"GlowRedLeft"}},
    };
    OpenFloor();
    for (const auto& test : cases) {
        SCOPED_TRACE(fmt::format("{} {}:{}", test.atHome, test.home, test.away));
        Push([&](MatchState& match, FloorState& floor) {
            // Decides which side is the user's own, and so which one is blue.
            PlayAt(match, test.atHome);
            floor.set_homepower(test.home);
            floor.set_awaypower(test.away);
        });
        const auto* fill = Get<Engine::Picture>(OnFloor("ProgressEnemy"));
        // For 80:20 at home the opponent fills 0.2, home has 0.8, and the light sits 0.3 of the
        // width right of the middle.
        const double homeShare = test.atHome ? 1 - test.enemyFill : test.enemyFill;
        EXPECT_NEAR(fill->FillAmount(), test.enemyFill, 1e-4);
        // The opponent's part grows from the opponent's end of the bar.
        EXPECT_EQ(fill->FillOrigin(), test.atHome ? Engine::Picture::FromRight : Engine::Picture::FromLeft);
        EXPECT_NEAR(Anchored("ProgressBarPlate/Light").x(), (homeShare - 0.5) * fill->width(), 0.01);
        EXPECT_EQ(Anchored("ChanceToScore"), QPointF(test.badgeX, -170));
        EXPECT_EQ(Sprite("ChanceToScore"), test.badge);
        EXPECT_EQ(ShownOf({"GlowBlueLeft", "GlowRedLeft", "GlowBlueRight", "GlowRedRight"}), test.glows);
        // "Blue" in the figure's name means the home side, not its colour: it wears red when the
        // user plays away.
        EXPECT_EQ(Sprite("BluePlayer1/body"), test.atHome ? "tirn-blue.svg" : "tirn-red.svg");
        EXPECT_EQ(Sprite("BackGround/PowerEnemy/Bold"), test.atHome ? "power-red.svg" : "power-blue.svg");
    }
}

TEST_F(FloorScreenTest, TheLeadingSideBringsItsBestAssistsOntoThePitch) {
    OpenFloor();
    Push([](MatchState&, FloorState& floor) {
        floor.set_homepower(55);
        floor.set_awaypower(45);
        Fill(floor.mutable_homeownerplayers(), "H", {30, 30});
        Fill(floor.mutable_awayownerplayers(), "A", {40});
        Fill(floor.mutable_homeassistingplayers(), "h", {3, 7, 1, 6, 2, 5, 4});
        Fill(floor.mutable_awayassistingplayers(), "a", {8, 9});
    });
    // The leading side's two strongest assistants, 7 and 6, join the pitch and leave the list. The
    // next four fill it, and the weakest, h1, shows nowhere.
    EXPECT_EQ(Text("BluePlayer3/name"), "h7");
    EXPECT_EQ(Text("BluePlayer4/name"), "h6");
    EXPECT_THAT(Texts(OnFloor("Team")), ElementsAre("h5", "5", "h4", "4", "h3", "3", "h2", "2"));
    // The side behind sends nobody, so both its assistants stay in the list.
    EXPECT_THAT(Texts(OnFloor("TeamEnemy")), ElementsAre("a9", "9", "a8", "8"));
    EXPECT_EQ(Get(OnFloor("TeamEnemy"))->height(), 155);
    // There is one away owner, so the second place is drawn as an empty seat.
    EXPECT_THAT(Texts("RedPlayer2"), ElementsAre("0", "Empty", "0"));
    // Both home owners have 30, and the ball goes to the second of them; there is one ball to a
    // side.
    EXPECT_THAT(ShownOf({"RedPlayer3", "BluePlayer1/ball", "BluePlayer2/ball"}), ElementsAre("BluePlayer2/ball"));

    Tap("AsistPlayersSwitch");
    Pass(0.3);
    EXPECT_THAT(ShownOf({"Team", "TeamEnemy"}), IsEmpty());
    Tap("AsistPlayersSwitch");

    // At 55:55 the away side counts as leading. Its two assistants move to the pitch, which leaves
    // its list empty and hidden, while home's go back.
    Push([](MatchState&, FloorState& floor) { floor.set_awaypower(55); });
    EXPECT_THAT(ShownOf({"Team", "TeamEnemy", "BluePlayer3", "RedPlayer4", "RedPlayer1/ball"}),
                ElementsAre("Team", "RedPlayer4", "RedPlayer1/ball"));

    Tap(OnFloor("Team/Player1"));
    WaitShown("ProfileSubScreen");
    // The id that `Fill` gives every player.
    EXPECT_EQ(State().CurrentViewedPlayer, "user-2");
}

TEST_F(FloorScreenTest, AGainMakesTheOwnersLeapAndLeavesTheAssistsThatStayStanding) {
    // Returns an edit for `Push`. The powers are captured by value because the edit runs after
    // this call has returned, and 100:1 keeps home leading so that its assistant stays on the
    // pitch.
    const auto seat = [](int ownerPower, int assistPower) {
        return [=](MatchState&, FloorState& floor) {
            floor.set_homepower(100);
            floor.set_awaypower(1);
            Fill(floor.mutable_homeownerplayers(), "H", {ownerPower});
            Fill(floor.mutable_homeassistingplayers(), "h", {assistPower});
        };
    };
    // How far each figure leaps while the render's changes play out.
    const auto leaps = [this](const QStringList& figures) {
        // Starts at 0, so a figure that never leaves the ground reports exactly 0.
        std::vector<double> highest(figures.size());
        for (int frame = 0; frame < 60; ++frame) {
            for (int index = 0; index < figures.size(); ++index)
                highest[index] = std::max(highest[index], Get(figures[index])->property("leap").toDouble());
            Step();
        }
        return highest;
    };
    OpenFloor();
    Push(seat(30, 7));
    ASSERT_TRUE(Shown("BluePlayer3"));
    int shownOrHidden = 0;
    // Ties the connection to this test. It is declared after the number it counts into and so is
    // destroyed first, which ends the connection while that number still exists.
    const QObject counter;
    QObject::connect(Get("BluePlayer3"), &QQuickItem::visibleChanged, &counter, [&] { ++shownOrHidden; });

    // Stops just short of the two seconds, so the render falls within the 60 frames that are
    // watched.
    Push(seat(31, 8), 1.9);
    EXPECT_THAT(leaps({"BluePlayer1", "BluePlayer3"}), ElementsAre(testing::Gt(0.5), 0));
    EXPECT_EQ(Text("BluePlayer3/power"), "8");
    // The assistant's new power is written on the standing figure; hiding and showing it again
    // would be counted here.
    EXPECT_EQ(shownOrHidden, 0);
}

TEST_F(FloorScreenTest, AFiguresUnchangedPowerIsWrittenAnewInAnotherLanguage) {
    const auto seat = [](MatchState&, FloorState& floor) { Fill(floor.mutable_homeownerplayers(), "H", {1500}); };
    OpenFloor();
    Push(seat);
    EXPECT_EQ(Text("BluePlayer1/power"), "1.5k");

    UI::LocalizationManager::Instance().SetLanguage("German");
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
    // The same state once more: the power is unchanged, so a render that only compares numbers
    // would leave the English text standing.
    Push(seat);
    EXPECT_EQ(Text("BluePlayer1/power"), "1,5k");
}

TEST_F(FloorScreenTest, OnlyAGainOnTheShownFloorPopsUpOnItsSide) {
    OpenFloor();
    Push(
        [](MatchState&, FloorState& floor) {
            // Home loses while away gains, and a loss must not pop up.
            floor.set_homepower(floor.homepower() - 5);
            floor.set_awaypower(floor.awaypower() + 25);
        },
        2.2);
    ASSERT_EQ(All("PowerPopout").size(), 1);
    EXPECT_EQ(Text("PowerPopout"), "25");
    // The right half belongs to the away side, the one that gained.
    EXPECT_GE(Anchored("PowerPopout").x(), 0);

    Pass(2);
    Push(
        [](MatchState&, FloorState& floor) {
            // The higher power belongs to another floor that is selected at the same time, so it
            // is a difference between floors and no gain.
            floor.set_floorid("another");
            floor.set_homepower(floor.homepower() + 5);
            State().InningSelected("another");
        },
        2.2);
    EXPECT_FALSE(Shown("PowerPopout"));
}

TEST_F(FloorScreenTest, ALaterGainRisesAsTheFirstDidOnTheSamePopout) {
    struct Look {
        double scale;
        double y;
        double opacity;
    };
    // The gain in each frame that shows it, from its start until it is gone.
    const auto rise = [this] {
        std::vector<Look> path;
        // Waits for the popout to appear and then records until it goes. The limit of 300 frames
        // ends the loop if it never does either.
        for (int frame = 0; frame < 300 && (path.empty() || Shown("PowerPopout")); ++frame) {
            if (Shown("PowerPopout")) {
                const QQuickItem* gain = Get("PowerPopout/Gain");
                path.push_back({gain->scale(), gain->y(), gain->opacity()});
            }
            Step();
        }
        return path;
    };
    const auto popouts = [this] {
        // Counts the children whether visible or not, so a finished popout that was left behind
        // would show up.
        return std::ranges::count(Get("ProgressPlayerVis")->childItems(), QString("PowerPopout"),
                                  &QQuickItem::objectName);
    };
    // The same gain each time, so both popouts carry the same text and the two paths can be
    // compared frame by frame.
    const auto morePower = [](MatchState&, FloorState& floor) { floor.set_homepower(floor.homepower() + 25); };
    OpenFloor();

    // Returns shortly before the gain appears, so the record has its very first frame.
    Push(morePower, 1.9);
    const std::vector<Look> first = rise();
    Push(morePower, 1.9);
    const std::vector<Look> second = rise();

    // Guards against two empty or cut-off records that would agree without proving anything.
    ASSERT_GT(first.size(), 60u);
    ASSERT_NEAR(static_cast<double>(second.size()), static_cast<double>(first.size()), 1);
    // The animations' clock counts whole milliseconds, so two rises that start at different fractions of one differ
    // by up to a millisecond's motion.
    for (std::size_t frame = 0; frame < std::min(first.size(), second.size()); ++frame) {
        EXPECT_NEAR(second[frame].scale, first[frame].scale, 0.03) << frame;
        // At no size the gain shows nowhere.
        if (first[frame].scale > 0) {
            EXPECT_NEAR(second[frame].y, first[frame].y, 0.2) << frame;
        }
        EXPECT_NEAR(second[frame].opacity, first[frame].opacity, 0.005) << frame;
    }
    // The second gain used the first one's item again.
    EXPECT_EQ(popouts(), 1);
    EXPECT_FALSE(Shown("PowerPopout"));
}

TEST_F(FloorScreenTest, TheCountdownAndTheSpinControlsFollowTheClock) {
    // From two hours on the text has hours and minutes; below that the minutes run up to 119.
    // Parts of a second are cut off, so 61.9 reads 01:01, and a time in the past stays at zero.
    const struct {
        double left;
        const char* text;
    } cases[] = {{7261.5, "2h:01m"}, {7199.9, "119:59"}, {61.9, "01:01"}, {0.5, "00:00"}, {-60, "00:00"}};
    OpenFloor();
    for (const auto& test : cases) {
        Push([&](MatchState&, FloorState& floor) { floor.set_end(TimeIn(test.left)); }, 0.1);
        EXPECT_EQ(Text(OnFloor("TimerText")), test.text);
        // The case with 0.5 seconds left already reads 00:00 but can still be played.
        EXPECT_EQ(Shown("BetControls"), test.left > 0) << test.left;
    }

    auto* bets = Engine::FindOfType<UI::Match::BetControls>();
    Push([](MatchState& match, FloorState& floor) {
        floor.set_end(TimeIn(60));
        // With neither team being the user's, the user only watches.
        match.mutable_hometeam()->set_teamid("strangers");
        match.mutable_awayteam()->set_teamid("others");
    });
    EXPECT_FALSE(Shown(bets)) << "a spectator cannot spin";

    Push([](MatchState&, FloorState& floor) {
        floor.set_floorid("FTUE");
        State().InningSelected("FTUE");
    });
    // The floor with this id has spin controls but neither the online count nor the bonus.
    EXPECT_THAT(ShownOf({"BetControls", "OnlineHome", "ResultTable/Bonus"}), ElementsAre("BetControls"));
}

TEST_F(FloorScreenTest, AutoSpinEndsOnlyOnceTheFloorIsDecided) {
    OpenFloor();
    // Leaves the spin open, so no answer from the server can influence the automatic spinning.
    Server().NeverAnswer(Standin::kSpinStream);
    auto* bets = Engine::FindOfType<UI::Match::BetControls>();
    bets->RemoteAutoAttackOn();
    Push([](MatchState&, FloorState& floor) { floor.set_end(TimeIn(-1)); }, 0.1);
    // The time is up but no winner is set, and that alone must not end it.
    EXPECT_TRUE(bets->IsAutoAttackOn());
    Push([](MatchState&, FloorState& floor) { floor.set_winner(Proto::Match::AWAY); }, 0.1);
    EXPECT_FALSE(bets->IsAutoAttackOn());
}

TEST_F(FloorScreenTest, OneBannerTellsTheFirstResultWhereTheClockHasIt) {
    OpenFloor();
    Push(
        [](MatchState& match, FloorState&) {
            // Two floors end at the same moment, yet one banner appears and tells of the earlier
            // one.
            for (const int index : {2, 3}) {
                FloorState& floor = *match.mutable_floors(index);
                floor.set_winner(Proto::Match::NONE);
                floor.set_end(TimeIn(-10));
            }
        },
        0);
    EXPECT_THAT(Texts(OnFloor("LiveTextStrip/SubObject")), ElementsAre("• 3rd phase ends level at 0:0. •"));
    const auto* strip = Engine::FindInChildren<Engine::RectTransform>(Get(OnFloor("LiveTextStrip/SubObject")));
    // Ten seconds after the end the text is at the middle of its way.
    EXPECT_NEAR(strip->AnchoredX(), 0, 30);
    // The width goes by the number of characters: the sentence between the dots has 28, so (28 +
    // 2) * 17 + 34 = 544.
    EXPECT_EQ(strip->Size().width(), (28 + 2) * 17 + 34);
    // The text hasn't passed its mark yet, so the final score is still held back.
    EXPECT_FALSE(Tab().FinalScoreAllowed);
    EXPECT_EQ(Network::StateManager::bypassRewardCheck, 1);

    // The text passes the mark and leaves while the game is in the background.
    SkipWallTime(12);
    Pass(0.2);
    EXPECT_TRUE(Tab().FinalScoreAllowed);
    EXPECT_FALSE(Shown(OnFloor("LightUp"))) << "a draw does not blink";
    // A second after the text has left, the banner itself goes.
    Pass(1.2);
    EXPECT_FALSE(Shown(OnFloor("LiveTextStrip")));
}

TEST_F(FloorScreenTest, EveryTextCrossesTheBannerAtThePaceOfTheClock) {
    OpenFloor();
    const double width = Get(OnFloor("LiveTextStrip"))->width();
    // A short text and a long one alike: from one banner width right of its middle to one banner width left of it.
    for (const auto& [index, home, away] : {std::tuple{2, 0, 0}, {3, 12, 3}}) {
        SCOPED_TRACE(index);
        Push(
            [index, home, away](MatchState& match, FloorState&) {
                FloorState& floor = *match.mutable_floors(index);
                // Equal scores need the draw value, since the winner isn't worked out from the
                // scores.
                floor.set_winner(home == away ? Proto::Match::NONE : Proto::Match::HOME);
                floor.set_homescore(home);
                floor.set_awayscore(away);
                floor.set_end(TimeIn(-5));
            },
            0);
        const auto* strip = Engine::FindInChildren<Engine::RectTransform>(Get(OnFloor("LiveTextStrip/SubObject")));
        // The text covers two widths in 20 seconds: 5 seconds after the end it is half a width
        // right of the middle, and 10 seconds later half a width left.
        EXPECT_NEAR(strip->AnchoredX(), width / 2, 12);
        Pass(10);
        EXPECT_NEAR(strip->AnchoredX(), -width / 2, 12);
        // 21.5 seconds after the end: 20 for the crossing and one before the banner hides, with a
        // little to spare. The next text needs it gone.
        Pass(6.5);
        ASSERT_FALSE(Shown(OnFloor("LiveTextStrip")));
    }
}

TEST_F(FloorScreenTest, ATeamsNameOrFlagOpensThatTeam) {
    OpenFloor();
    // One sign of each kind and side: the home team's flag and the away team's name.
    for (const auto& [sign, home] : {std::pair("FlagHome", true), std::pair("EnemyTeamName", false)}) {
        Tap(OnFloor(sign));
        Pass(0.5);
        const auto match = State().CurrentMatchState;
        // The last request sent must name the team that was tapped, whichever the popup happens to
        // show.
        EXPECT_EQ(Server().Requests<Proto::Team::GetTeamRequest>("GetTeam").back().teamid(),
                  (home ? match->hometeam() : match->awayteam()).teamid());
        // The popup would lie over the second sign.
        Tap("PopupLayer/CloseButton");
        Step();
    }
}

TEST_P(FloorJourney, AWideScreenShowsThePlayersPanelInPlaceOfThePitch) {
    OpenFloor(QRectF(0, 0, 540, 923));
    Push([](MatchState&, FloorState& floor) {
        floor.set_homepower(3000);
        floor.set_awaypower(1000);
        Fill(floor.mutable_awayownerplayers(), "A", {1000});
        Fill(floor.mutable_homeassistingplayers(), "h", {3, 7, 1});
    });
    Screenshot("floor-wide");
    EXPECT_THAT(ShownOf({"ProgressPlayerVis", "PlayersBg"}), ElementsAre("PlayersBg"));
    // Nobody is moved to a pitch here, so the two strongest stay in the list as well.
    EXPECT_THAT(Texts(OnFloor("Team")), ElementsAre("h7", "7", "h3", "3", "h1", "1"))
        << "the leading side's assistants, whom no pitch shows";
    EXPECT_EQ(Text("PlayerTabEnemy1/Text"), "A1000");
    EXPECT_EQ(Text("PlayerTabEnemy1/PowerText"), "1k");
    EXPECT_EQ(Text("PlayerTabEnemy2/Text"), "Empty");
    // The panel sits to the side while there is something to spin and moves to the middle once the
    // floor is over, as the check after the next push shows.
    EXPECT_EQ(Anchored("PlayersBg"), QPointF(120, -190));
    Push([](MatchState&, FloorState& floor) { floor.set_end(TimeIn(-1)); });
    EXPECT_EQ(Anchored("PlayersBg"), QPointF(0, -190));
}

TEST_P(FloorJourney, TheWholeFieldShowsInEveryWindowShape) {
    OpenFloor();
    // Goes from narrow and tall to 3:4, since the field is fitted differently when the height or
    // the width is the scarce side.
    for (const QSize shape : {QSize(540, 960), QSize(420, 980), QSize(450, 1050), QSize(600, 800), QSize(720, 960)}) {
        SCOPED_TRACE(shape.width());
        ResizeWindow(shape.width(), shape.height());
        Pass(1);
        QQuickItem* ground = Get("Ground");
        const QQuickItem* view = ground->parentItem();
        // The field pans by this much to the leading side.
        const double pan =
            Get<UI::Match::PlaygroundPlayersMovement>("ProgressPlayerVis")->property("rightSideValue").toDouble();
        // The ground may stick out by the pan on either side, so that no gap opens when it moves;
        // one pixel is left for rounding.
        EXPECT_LE(ground->width(), view->width() + 2 * pan + 1);
        const QRectF field = ground->mapRectToScene(ground->boundingRect());
        for (const char* figure : {"BluePlayer1", "BluePlayer2", "RedPlayer1", "RedPlayer2"}) {
            const QQuickItem* player = Get(figure);
            // Compares in scene coordinates, because the figures and the ground needn't share a
            // parent.
            EXPECT_TRUE(field.contains(player->mapToScene(player->boundingRect().center()))) << figure;
        }
        Screenshot(QString("floor-field-%1x%2").arg(shape.width()).arg(shape.height()));
    }
}

TEST_F(FloorScreenTest, SurvivesBrokenStates) {
    log.Expect("is no time");
    OpenFloor();
    Push([](MatchState& match, FloorState& floor) {
        // Kept over the `Clear`, as the screen finds its floor by this id and would otherwise show
        // none.
        const std::string id = floor.floorid();
        floor.Clear();
        floor.set_floorid(id);
        floor.set_floor(std::numeric_limits<int>::max());
        floor.set_homepower(std::numeric_limits<int>::min());
        floor.set_awaypower(std::numeric_limits<int>::max());
        // Outside the enum's values, as a newer server might send it.
        floor.set_winner(static_cast<Proto::Match::MatchSide>(77));
        floor.set_end("soon");
        match.clear_awayteam();
        match.clear_score();
        match.mutable_hometeam()->set_teamname("<size=900>Big");
    });
    // Markup in a team's name is shown as typed and not carried out.
    EXPECT_EQ(Text(OnFloor("HomeTeamName")), "<size=900>Big");
    // Floors count from 0 and the plate from 1; one more than the largest int has to be computed
    // in a wider type to read like this.
    EXPECT_EQ(Text(OnFloor("TimePlate/Text")), "Phase 2147483648");
    EXPECT_EQ(Text("BluePlayer1/name"), "Empty");
    EXPECT_FALSE(Shown("AsistPlayersSwitch"));
    EXPECT_LE(log.Count("is no time"), 2) << "not in every frame";

    Push([](MatchState& match, FloorState&) { match.clear_floors(); });
    // With no floors there is nothing to render, and the last texts stay where they are.
    EXPECT_EQ(Tab().getRendererFloor(), nullptr);
    EXPECT_EQ(Text(OnFloor("HomeTeamName")), "<size=900>Big");
}

TEST_P(FloorJourney, ShowsTheGlowsTheAssistsOtherShapesAndLanguagesAndASpectator) {
    TakeTheFloor();
    OpenFloor();
    Push([](MatchState& match, FloorState& floor) {
        PlayAt(match, true);
        floor.set_homepower(20);
        floor.set_awaypower(80);
    });
    EXPECT_THAT(ShownOf({"GlowBlueLeft", "GlowRedLeft", "GlowBlueRight", "GlowRedRight"}), ElementsAre("GlowBlueLeft"));
    Screenshot("floor-glow");

    Push([](MatchState&, FloorState& floor) {
        floor.set_homepower(55);
        floor.set_awaypower(45);
        Fill(floor.mutable_homeassistingplayers(), "Assistant ", {3, 7, 1, 6, 2, 5, 4});
        Fill(floor.mutable_awayassistingplayers(), "Rival ", {8, 9});
    });
    EXPECT_EQ(Text("BluePlayer3/name"), "Assistant 7");
    Screenshot("floor-assists");

    ResizeWindow(720, 960);
    // Runs with the long names from `Fill` in place, at the squarest window, so a label that is
    // cut short is found.
    Testing::ExpectNothingElided(*this, "InningSubScreen");
    Screenshot("floor-3x4");

    ResizeWindow(450, 1050);
    // Each edition has its own word for a floor, so one Arabic text can't serve all three.
    const std::map<Config::GameType, QString> floorInArabic{{Config::GameType::Tirn, "المرحلة 3"},
                                                            {Config::GameType::Talsena, "الشوط 3"},
                                                            {Config::GameType::Drovaline, "الجولة 3"}};
    // The German label is expected to equal the text shown before the change.
    for (const auto& [language, label] :
         {std::pair("German", Text(OnFloor("TimePlate/Text"))), std::pair("Arabic", floorInArabic.at(edition))}) {
        UI::LocalizationManager::Instance().SetLanguage(language);
        UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
        // Another floor that ended six seconds ago has its banner in mid-crossing, so the text
        // check and the picture include it.
        Push([](MatchState& match, FloorState&) { match.mutable_floors(0)->set_end(TimeIn(-6)); });
        EXPECT_EQ(Text(OnFloor("TimePlate/Text")), label);
        Testing::ExpectNothingElided(*this, "InningSubScreen");
        Screenshot(QStringLiteral("floor-tall-") + language);
        FastForward(12);
    }

    Push([](MatchState& match, FloorState& floor) {
        // Gives the floor time again, so that the missing controls can only come from the user
        // being in neither team.
        floor.set_end(TimeIn(60));
        match.mutable_hometeam()->set_teamid("strangers");
        match.mutable_awayteam()->set_teamid("others");
    });
    EXPECT_FALSE(Shown("BetControls")) << "a spectator cannot spin";
    Screenshot("floor-spectator");
}

} // namespace

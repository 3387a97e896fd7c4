/*
 * Plays through the stadium tab of the team screen: its facility cards, constructions, refusals,
 * odd server data and the look in each edition and language. A test usually alters the server's
 * world, lets Change fetch the team again, and then inspects a card found by its place in the
 * list. Some checks read the picture's pixels or count the requests sent, where the shown text
 * alone could not tell whether the screen behaves.
 */
#include "engine/widgets/Picture.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/LookSteps.h"
#include "tests/support/TeamSteps.h"
#include "ui/meta/stadium/screen/StadiumFacility.h"

#include <QQuickWindow>

namespace {

using namespace std::chrono_literals;
using namespace Testing::TeamSteps;
using Standin::World;
using testing::ElementsAre;

// The values are the positions of the cards on the screen and serve as indexes in Card, so their
// order must follow the screen's.
enum Place { Playground, Transport, TrainingGround, Marketing, Maintenance, Staff, Sponsors };

class StadiumScreen : public Testing::GameTest {
protected:
    using GameTest::GameTest;

    void Open() {
        // Allowed, not expected: the line may or may not be logged, and neither case fails the
        // test.
        log.Allow("Info box text height");
        StartGame();
        OpenTeamScreen(*this);
        TapAndSettle(*this, "StadiumTab");
    }

    // The place counts the cards that are shown, so a missing card shifts those behind it. The
    // card is scrolled into view first, since its parts are to be tapped or checked for being
    // shown. A place past the end gives null from value().
    QQuickItem* Card(int place, const QString& part = {}) {
        QQuickItem* card = All("Facilities/Facility").value(place);
        ScrollTo(card);
        return Engine::Find(card, part);
    }

    // The client learns of the changed world by asking for the team, and the four frames let the
    // reply reach the screen. An empty change therefore just refreshes.
    void Change(const std::function<void(World&)>& change) {
        Server().WithWorld(change);
        State().UpdatePlayerTeamAsync();
        Step(4);
    }

    // The end is set from the world's own clock, so the time left does not depend on when the test
    // runs.
    static void Construct(World& world, std::chrono::seconds left) {
        world.MyTeam().facilities[Proto::Settings::PLAYGROUND].constructionEnd = world.now + left;
    }

    // The popup's texts are joined before the search, so it does not matter which label holds the
    // words. Closing the popup clears the way for the next tap.
    void ExpectRefusal(QQuickItem* button, const QString& words) {
        TapAndSettle(*this, button);
        EXPECT_TRUE(Texts("PopupLayer").join(' ').contains(words)) << words.toStdString();
        TapAndSettle(*this, "PopupLayer/CloseButton");
    }
};

using StadiumInEdition = Testing::InEdition<StadiumScreen>;
IN_EVERY_EDITION(StadiumInEdition);

TEST_P(StadiumInEdition, ShowsEveryFacilityInItsOrderAndOnlyOnTheTeamScreen) {
    // Level 6 is the last one for this facility, so its card must offer neither a construction nor
    // a next bonus.
    Server().WithWorld([](World& world) { world.MyTeam().facilities[Proto::Settings::STAFF].level = 6; });
    Open();
    EXPECT_EQ(Text("Summary/Name"), "Harbor Comets " + State().GetTerm("misc.stadium"));
    EXPECT_EQ(Text("PlaygroundStat/BonusValue"), "+8%");
    QStringList names;
    for (int place = Playground; place <= Sponsors; ++place)
        names.append(Text(Card(place, "Name")));
    EXPECT_THAT(names, ElementsAre(State().GetTerm("game.teamScreen.stadium.playground"), "Transport",
                                   "Training ground", "Marketing", "Maintenance", "Staff", "Sponsors"));
    // Sponsors is being built from the start, and the construction view takes the place of its
    // image.
    EXPECT_TRUE(Shown(Card(Sponsors, "UnderConstruction")));
    EXPECT_FALSE(Shown(Card(Sponsors, "Image")) || Shown(Card(Staff, "StartConstruction")));
    Screenshot("stadium-end");

    Tap(Card(Staff, "ShowInfo"));
    EXPECT_TRUE(Shown(Card(Staff, "Info/CurrentBonus")));
    EXPECT_FALSE(Shown(Card(Staff, "Info/NextBonus")));
    EXPECT_TRUE(Text(Card(Playground, "BuildTime")).endsWith("12 hours"));

    TapAndSettle(*this, "BottomBar/HomeButton");
    // A team update that comes after leaving the screen must not bring the cards back. The search
    // goes by type, so hidden cards would be found as well.
    Change([](World&) {});
    EXPECT_THAT(Engine::FindAllOfType<UI::Meta::StadiumFacility>(), testing::IsEmpty());
}

TEST_P(StadiumInEdition, AConstructionCountsDownAndEndsByItselfUnderAnOpenInfoPanel) {
    Open();
    Tap(Card(Playground, "StartConstruction"));
    Screenshot("stadium-confirm");
    Tap(Card(Playground, "CancelConstruction"));
    // 26 hours and 30 seconds make 1561 started minutes, at 2 a minute 3122. Some 32 seconds later
    // 1560 are left, hence 3120.
    Change([](World& world) { Construct(world, 26h + 30s); });
    // A second may tick over between the change and the reading, so both values pass.
    EXPECT_THAT(Text("Remaining").toStdString(), testing::MatchesRegex("26:00:(29|30)"));
    EXPECT_EQ(Text("SpeedUp/Cost"), "3122");
    FastForward(32);
    EXPECT_EQ(Text("SpeedUp/Cost"), "3120");
    // Just under 6 hours remain of the 12 that this level takes, so the bar is half full.
    SkipWallTime(20 * 3600);
    FastForward(1);
    EXPECT_NEAR(Get<Engine::Picture>("Remaining/Fill")->FillAmount(), 0.5, 0.01);
    Screenshot("stadium-construction");

    Tap("SpeedUp");
    // Takes the bricks away while the speed-up question is open, so that it is pictured for a team
    // that has none.
    Change([](World& world) { world.MyTeam().bricks = 0; });
    Screenshot("stadium-speed-up");
    Tap("CancelSpeedUp");
    Tap(Card(Playground, "ShowInfo"));
    // This goes past the end of the construction while the info panel is open. The panel must
    // change from +8% to +10% without being reopened.
    SkipWallTime(6 * 3600);
    FastForward(3);
    EXPECT_EQ(Text("Info/CurrentBonus/BonusValue"), "+10%");
    Screenshot("stadium-info");
    Tap("HideInfo");
    WaitGone("Facility/Info");
    EXPECT_TRUE(Shown(Card(Playground, "StartConstruction")));

    // Requests made up to the end of the construction are left out, so a single further GetTeam
    // fails the test.
    Server().ClearCalls();
    FastForward(3);
    EXPECT_EQ(Server().RequestCount("GetTeam"), 0) << "the countdown has stopped asking";
}

TEST_F(StadiumScreen, OnlyTheCaptainBuildsOneFacilityAtATimeAndTheServerJudgesThePrice) {
    // The client lets the player confirm even without bricks. The server refuses, which is why an
    // error is expected in the log and the card offers the construction again.
    Server().WithWorld([](World& world) { world.MyTeam().bricks = 0; });
    Open();
    log.Expect("LevelUpFacility error");
    Tap(Card(Transport, "StartConstruction"));
    TapAndSettle(*this, "ConfirmConstruction");
    EXPECT_TRUE(Shown(Card(Transport, "StartConstruction")));

    Server().ClearCalls();
    // The question is opened before the other construction begins, so the rule has to be checked
    // again on confirming, not just on starting.
    Tap(Card(Transport, "StartConstruction"));
    Change([](World& world) { Construct(world, 1h); });
    ExpectRefusal(Card(Transport, "ConfirmConstruction"), "one facility at a time");
    ExpectRefusal(Card(Transport, "StartConstruction"), "one facility at a time");

    // The playground is still being built, so both rules now forbid the transport. The refusal
    // must name the captain first.
    State().GetUserProfile()->set_captain(false);
    ExpectRefusal(Card(Transport, "StartConstruction"), "Only the captain");
    ExpectRefusal(Card(Playground, "SpeedUp"), "Only the captain");
    EXPECT_FALSE(Shown("ConfirmConstruction") || Shown("ConfirmSpeedUp"));
    // Counted since ClearCalls, so none of the refusals above has reached the server.
    EXPECT_EQ(Server().RequestCount("LevelUpFacility") + Server().RequestCount("SpeedupFacility"), 0);
}

TEST_P(StadiumInEdition, OddRecordsSpoilNoOtherCard) {
    // The rewrite looks at every reply and picks out two kinds by their type. In the team it sets
    // an unknown status, an inactive facility and an unknown id; in the settings it removes the
    // third facility's rules.
    Server().Rewrite([](const std::string&, Standin::Message& reply) {
        if (auto* team = dynamic_cast<Proto::Team::GetTeamResponse*>(&reply)) {
            team->set_name("<b>Bold");
            for (auto& facility : *team->mutable_stadiumfacilities()) {
                if (facility.id() == Proto::Settings::PLAYGROUND)
                    facility.set_status(static_cast<Proto::Team::StadiumFacilityStatus>(9));
                if (facility.id() == Proto::Settings::TRANSPORT)
                    facility.set_status(Proto::Team::INACTIVE);
                if (facility.id() == Proto::Settings::STAFF)
                    facility.set_id(static_cast<Proto::Settings::StadiumFacilityId>(42));
            }
        }
        if (auto* rules = dynamic_cast<Proto::Settings::GameSettings*>(&reply))
            rules->mutable_team()->mutable_stadium()->mutable_facilities()->DeleteSubrange(2, 1);
    });
    log.Expect("Unknown facility status 9");
    Open();
    EXPECT_EQ(Text("Summary/Name"), "<b>Bold " + State().GetTerm("misc.stadium"));
    // Seven cards less two: the one whose rules are gone and the one whose id is unknown.
    EXPECT_EQ(All("Facilities/Facility").size(), 5);
    EXPECT_FALSE(Shown("MarketingStat") || Shown(Card(Transport, "StartConstruction")));
    EXPECT_TRUE(Get<Engine::Picture>(Card(Transport, "Image"))->IsGreyed());
    EXPECT_TRUE(Shown(Card(TrainingGround, "StartConstruction")));
    Screenshot("stadium-inactive");
}

TEST_P(StadiumInEdition, ShowsTheEditionsOwnGroundInTheBowl) {
    Open();
    auto* picture = Get<Engine::Picture>("Summary/Picture");
    // Beside the middle of the ground, clear of its lines: grass, the infield's dirt or ice.
    const QPointF point = picture->mapToScene({picture->width() * 58 / 128, picture->height() * 73 / 128});
    // The scene point is used directly as a pixel position, which holds for a device pixel ratio
    // of 1.
    const QColor ground = picture->window()->grabWindow().pixelColor(point.toPoint());
    // The grounds are told apart by how the channels relate, not by exact colours. Dirt such as
    // 150, 110, 70 falls steadily from red to blue, while ice is bright in all three and has at
    // least as much blue as red.
    const bool grass = ground.green() > ground.red() + 60 && ground.green() > ground.blue() + 40;
    const bool dirt = ground.red() > ground.green() + 30 && ground.green() > ground.blue() + 30;
    const bool ice = std::min({ground.red(), ground.green(), ground.blue()}) > 170 && ground.blue() >= ground.red();
    const std::map<Config::GameType, bool> shows{
        {Config::GameType::Tirn, grass}, {Config::GameType::Talsena, dirt}, {Config::GameType::Drovaline, ice}};
    EXPECT_TRUE(shows.at(GetParam())) << ground.name().toStdString();
    Screenshot("stadium-ground");
}

TEST_P(StadiumInEdition, FitsInEveryLanguage) {
    // A running construction puts the countdown and the speed-up texts on the screen, so they are
    // measured as well.
    Server().WithWorld([](World& world) { Construct(world, 5h); });
    Open();
    Testing::InOtherLanguages(*this, [this](const QString& language) {
        TapAndSettle(*this, "BottomBar/HomeButton");
        OpenTeamScreen(*this);
        TapAndSettle(*this, "StadiumTab");
        // Opening the panel adds its longer texts to the check. Finding the card has scrolled the
        // list, so it is moved back to the top for the picture.
        Tap(Card(TrainingGround, "ShowInfo"));
        Get<Engine::ScrollView>("Stadium")->ScrollToTop();
        Screenshot("stadium-" + language);
        Testing::ExpectNothingElided(*this, "StadiumSubScreen");
    });
}

} // namespace

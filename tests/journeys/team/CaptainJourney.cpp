/*
 * Follows one captain from founding a team to handing it over, in each edition. The steps build on
 * each other: the coins, bricks and members put into the server's world after the founding are
 * spent, kicked and promoted further on, so changing an early amount changes the later
 * expectations. Results are checked on the screen, in the client's state and, for the logo and the
 * captaincy, on the server.
 */
#include "engine/widgets/Picture.h"
#include "tests/support/TeamSteps.h"

namespace {

using namespace Testing::TeamSteps;
using Standin::World;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using CaptainJourney = Testing::EditionTest;

TEST_P(CaptainJourney, FoundsEditsUploadsALogoKicksBuildsAndPromotes) {
    BeTeamless(*this);
    StartGame();
    TapAndSettle(*this, "CreateTeamButton");
    Screenshot("team-create");

    log.Expect("CreateTeam error");
    // A team of this name already exists, so the server refuses it and the form stays open for a
    // second try.
    Type("TeamNameInput", "Rhine Falcons");
    Tap("CreateTeam/Button");
    Wait(1.4);
    EXPECT_EQ(Text("ErrorMessage"), "This name is already taken.");
    Screenshot("team-create-error");
    Type("TeamNameInput", "Night Owls");
    Tap("CreateTeam/Button");
    WaitShown("MatchesSubScreen");

    // These changes are made behind the client's back; it learns of them only through the
    // UpdatePlayerTeamAsync below.
    Server().WithWorld([](World& world) {
        Standin::Team& team = world.MyTeam();
        team.coins = 1500;
        team.bricks = 80;
        // Bo heads the roster, so that his kick moves everybody up.
        for (const auto& [name, level] : {std::pair{"Ada", 3}, {"Bo", 90}}) {
            // Each round takes the last member of team-40 and removes it there, so the next round
            // gets a different player. The reference is still used after the removal, so the
            // player has to live on outside the member list.
            Standin::Player& player = *world.TeamById("team-40").members.back();
            player.team->Remove(player);
            player.name = name;
            player.level = level;
            team.Add(player);
        }
    });
    State().UpdatePlayerTeamAsync();
    Step(4);
    OpenTeamScreen(*this);
    EXPECT_EQ(Text("TeamPanel/TeamName"), "Night Owls");
    // Robin, who founded the team, and the two players just added.
    EXPECT_EQ(Text("TeamPanel/PlayerCount"), "3/18");

    TapAndSettle(*this, "EditButton");
    Type("LevelInput", "12");
    Screenshot("team-edit");
    TapAndSettle(*this, "EditFlagButton");
    const QString path = DataFolder() + "/logo.png";
    const QByteArray logo = WritePicture(path, 200, 200);
    // More than 32768 bytes, so the upload needs at least three pieces and its splitting is really
    // tested.
    ASSERT_GT(logo.size(), 2 * 16384);
    PickLogo(*this, path);
    Screenshot("team-logo");
    Tap("LogoView/SaveButton");
    WaitShown("EditView/Flag/CustomLogo");
    // The division counts full pieces only: 40000 bytes would give 2, and the remaining 7232 go in
    // a smaller piece that this message does not match.
    EXPECT_EQ(log.Count("with size 16384 of image"), logo.size() / 16384);
    // The bytes on the server must equal the file's. Comparing inside EXPECT_TRUE keeps a failure
    // from printing the whole picture.
    EXPECT_TRUE(Server().WithWorld([](World& world) { return world.logos.begin()->second; }) == logo.toStdString());
    TapAndSettle(*this, "EditView/SaveButton");
    EXPECT_EQ(State().GetPlayerTeam()->minimallevel(), 12);
    EXPECT_EQ(Get<Engine::Picture>("TeamPanel/CustomLogo")->Image().size(), QSize(200, 200));
    // Of the 1500 coins set above, the edit with its new logo has taken 1000.
    EXPECT_EQ(Text("TeamPanel/TeamCoins"), "500");
    Screenshot("team-roster-captain");

    TapAndSettle(*this, InRowOf(*this, "Bo", "KickButton"));
    EXPECT_EQ(Text("Question/message"), "Do you really want to kick Bo from your team?");
    TapAndSettle(*this, "Question/Yes");
    // Bo's level 90 had put him first. Without him Robin and Ada move up, and their positions are
    // numbered anew.
    EXPECT_THAT(Column(*this, "Roster/Name"), ElementsAre("Robin", "Ada"));
    EXPECT_THAT(Column(*this, "Roster/Position"), ElementsAre("1", "2"));

    TapAndSettle(*this, "StadiumTab");
    Screenshot("stadium-new");
    Tap("Facility/StartConstruction");
    TapAndSettle(*this, "Facility/ConfirmConstruction");
    EXPECT_EQ(Text("Facility/SpeedUp/Cost"), "120");
    Tap("Facility/SpeedUp");
    TapAndSettle(*this, "Facility/ConfirmSpeedUp");
    EXPECT_EQ(Text("Facility/Level"), "1");
    EXPECT_EQ(Text("Stadium/Capacity/Value"), "110");
    // The 500 coins left after the edit, less the 120 for speeding up. Building also took bricks:
    // 80 before, 30 after.
    EXPECT_EQ(Text("TeamPanel/TeamCoins"), "380");
    EXPECT_EQ(State().GetPlayerTeam()->bricks(), 30);
    Screenshot("stadium-first-level");
    TapAndSettle(*this, "TeamTab");
    FastForward(2.5);

    Tap("PromotionButton");
    // Only Ada can be promoted, since the captain's own row has no such button.
    EXPECT_THAT(Column(*this, "PromoteButton"), UnorderedElementsAre("Promote"));
    Screenshot("team-promotion");
    Tap(InRowOf(*this, "Ada", "PromoteButton"));
    EXPECT_THAT(Column(*this, "PromoteButton"), UnorderedElementsAre("Confirm"));
    // The first tap only turned the button into "Confirm"; this second one hands over the
    // captaincy.
    TapAndSettle(*this, "PromoteButton");
    EXPECT_FALSE(Shown("PromotionBar") || Shown("PromotionButton") || Shown("KickButton"));
    // The badge and the captain's controls go with the captaincy at once.
    EXPECT_TRUE(Shown(InRowOf(*this, "Ada", "Player/CaptainBadge")));
    EXPECT_FALSE(Shown(InRowOf(*this, "Robin", "Player/CaptainBadge")));
    EXPECT_FALSE(Shown("TeamPanel/EditButton"));
    Screenshot("team-promoted");
    // The screen could have changed on its own, so the server is asked as well; Bo's removal shows
    // in the count of two.
    EXPECT_EQ(Server().WithWorld([](World& world) { return world.MyTeam().captain->name; }), "Ada");
    EXPECT_EQ(Server().WithWorld([](World& world) { return world.MyTeam().members.size(); }), 2U);
}

IN_EVERY_EDITION(CaptainJourney);

} // namespace

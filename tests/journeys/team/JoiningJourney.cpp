#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/NewPlayerSteps.h"
#include "tests/support/TeamSteps.h"

namespace {

using namespace Testing::TeamSteps;
using Standin::World;
using testing::ElementsAre;

using JoiningJourney = Testing::EditionTest;

TEST_P(JoiningJourney, ShowsTheTeamsNameAsWrittenAndItsLeaguesNumberInArabicDigits) {
    BeTeamless(*this);
    Server().WithWorld([](World& world) {
        world.me.language = "Arabic";
        for (auto& team : world.teams) {
            // The new name ends in digits, which must stay as the team wrote them even though the
            // game's own numbers are drawn in Arabic digits.
            if (team.name == "Rhine Falcons")
                team.name = "Rhine 04";
        }
    });
    Prepare();
    // The language is set for the server's player and in the stored preferences, both before
    // StartGame, so the first screen is already in Arabic.
    Platform::Prefs().SetString("Language", "Arabic");
    StartGame();
    WaitShown("TeamList/TeamCard");
    QQuickItem* card = nullptr;
    // Searches by the plain text, because what is drawn is the thing under test. The card stays
    // null if no team has the name, and the assertion then ends the test before the card is used.
    for (QQuickItem* each : All("TeamList/TeamCard"))
        card = Engine::Find<Engine::Label>(each, "JoinableTeamName")->PlainText() == "Rhine 04" ? each : card;
    ASSERT_TRUE(card);
    EXPECT_EQ(Engine::Find<Engine::Label>(card, "JoinableTeamName")->DrawnText(), "Rhine 04");
    const QString league = Engine::Find<Engine::Label>(card, "JoinableTeamLeagueInfo")->DrawnText();
    // U+06F1 is the extended Arabic-Indic digit one. The second condition makes sure that the
    // European 1 has been replaced and not merely joined by it.
    EXPECT_TRUE(league.contains(u'\u06F1') && !league.contains(u'1')) << qPrintable(league);
    Screenshot("team-select-arabic");
}

TEST_P(JoiningJourney, SearchesIsRefusedJoinsChatsDonatesAndLeaves) {
    BeTeamless(*this);
    matchOnboarding = true;
    // A minimum level of 99 is out of the player's reach, so joining this team is refused further
    // down.
    Server().WithWorld([](World& world) { world.TeamById("team-2").minimalLevel = 99; });
    StartGame();
    WaitShown("TeamList/TeamCard");
    Screenshot("team-select");

    SearchFor(*this, "nobody");
    EXPECT_TRUE(All("TeamList/TeamCard").isEmpty());
    Screenshot("team-select-empty");

    log.Expect("JoinTeam error");
    SearchFor(*this, "rhine");
    EXPECT_THAT(Column(*this, "TeamList/JoinableTeamName"), ElementsAre("Rhine Falcons"));
    EXPECT_EQ(Text("JoinableTeamLeagueInfo"), Config::EditionName(GetParam()).toUpper() + " League 1");
    TapAndSettle(*this, "JoinTeamButton");
    EXPECT_EQ(Text("Error/Message"), "Your level is too low for this team.");
    TapAndSettle(*this, "DefaultPopup/CloseButton");

    // This time the player joins from the team's own page instead of from the list.
    SearchFor(*this, "comets");
    TapAndSettle(*this, "TeamCard/JoinableTeamName");
    WaitShown("OtherTeam/PlayerRow");
    Screenshot("team-other");
    Tap("OtherTeam/JoinTeamButton");
    WaitShown("MatchesSubScreen");
    EXPECT_EQ(State().GetPlayerTeamName(), "Harbor Comets");
    // Onboarding was switched on above, so its hints come up after joining and must be followed
    // before the team screen can be used.
    FollowOnboardingHints(*this);
    EXPECT_FALSE(Shown("OtherTeam"));

    OpenTeamScreen(*this);
    EXPECT_EQ(Text("TeamPanel/TeamName"), "Harbor Comets");
    EXPECT_FALSE(Shown("EditButton") || Shown("PromotionButton") || Shown("KickButton"));
    Screenshot("team-roster-player");

    Tap(InRowOf(*this, "Lucia77", "Player"));
    WaitShown("ProfileScreen/TeamInfoHolder");
    FastForward(1);
    EXPECT_EQ(Text("ProfileScreen/UserName"), "Lucia77");
    EXPECT_EQ(Text("TeamInfoHolder/TeamName"), "Harbor Comets");
    // The button exists on a team-mate's profile too, but must not react there.
    EXPECT_FALSE(Get<Engine::Button>("ProfileEditButton")->IsInteractable());
    Screenshot("team-mate-profile");
    TapAndSettle(*this, "ProfileScreen/BackButton");
    EXPECT_TRUE(Shown("TeamSubScreen"));

    TapAndSettle(*this, "ChatTab");
    Type("ChatInput", "Hi <b>all</b>!");
    Tap("SendButton");
    // The last message must match to the letter, tags included: what a player types is shown as
    // text and not read as markup.
    WaitUntil([&] { return Column(*this, "ChatMessageBody").endsWith("Hi <b>all</b>!"); });
    EXPECT_EQ(Text("ChatInput"), "Write to your team…");
    Step(2);
    Screenshot("team-chat");

    TapAndSettle(*this, "TeamPanel/DonateButton");
    Type("AmountInput", "25");
    // Each unit donated gives ten team coins, so 25 become 250. The team's total and the player's
    // remaining currency are checked after the confirmation.
    EXPECT_EQ(Text("ConversionPreview"), "250");
    Screenshot("team-donate");
    TapAndSettle(*this, "Actions/DonateButton");
    Screenshot("team-donate-confirm");
    TapAndSettle(*this, "Actions/ConfirmButton");
    EXPECT_FALSE(Shown("DonateTeamCoinsPopup"));
    EXPECT_EQ(Text("TeamPanel/TeamCoins"), "3450");
    EXPECT_EQ(State().GetUserProfile()->hardcurrency(), 1225);

    OpenTeamScreen(*this);
    TapAndSettle(*this, InRowOf(*this, "Robin", "LeaveButton"));
    Tap("Question/Yes");
    WaitShown("TeamList/TeamCard");
    // Seeing the list again is not enough; the server too must have the player without a team.
    EXPECT_TRUE(Server().WithWorld([](World& world) { return world.me.team == nullptr; }));
}

IN_EVERY_EDITION(JoiningJourney);

} // namespace

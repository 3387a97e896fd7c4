/*
 * Plays through the profile screen of a running game: the player's own profile with its edit
 * popup, somebody else's figures and trophies, and the popup that is built before it is opened.
 * The tests tap named items and read back the shown text, while a scripted server supplies the
 * replies. View reaches another player's profile by raising the click signal itself, without a
 * player button on the screen. State() gives the client's own record, so a test can compare what
 * is shown with what was saved.
 */
#include "engine/widgets/InputField.h"
#include "tests/support/GameTest.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/meta/profile/PlayerProfileButton.h"

namespace {

using Proto::Profile::GetOtherProfileResponse;

class ProfileTabTest : public Testing::GameTest {
public:
    // The reply is scripted before the click is raised, so that a request set off by the click
    // finds it. The selected id is the same on each call; the reply alone tells one player from
    // the next.
    void View(const GetOtherProfileResponse& other) {
        Server().Script("GetOtherProfile", other);
        State().PlayerSelected("someone");
        UI::Meta::PlayerProfileButton::Clicked.Raise();
    }
};

using ProfileJourney = Testing::EditionTest;

TEST_P(ProfileJourney, ShowsTheOwnProfileAndEditsCountryAndNumber) {
    StartGame();
    Tap("BottomBar/ProfileButton");
    WaitShown("TeamInfoHolder");
    FastForward(1);
    EXPECT_EQ(Text("ProfileScreen/UserName"), "Robin");
    EXPECT_EQ(Text("TeamInfoHolder/TeamName"), "Harbor Comets");
    EXPECT_TRUE(Shown("PlayerIdButton"));
    Screenshot("profile");

    Tap("ProfileEditButton");
    FastForward(1);
    // The name cannot be changed here, and the field says so rather than offering the pencil.
    EXPECT_TRUE(Shown("ProfileForm/Username/Lock"));
    EXPECT_FALSE(Shown("ProfileForm/Number/Lock"));
    Type("ProfileForm/Number", "7");
    Tap("SelectedCountry");
    WaitShown("DropdownList");
    Tap("DropdownList", {0.5, 0.02});
    Tap("SelectedCountry");
    WaitShown("DropdownList");
    // The country list's ribbon lies over the popup's, never half across it.
    const auto ribbonOf = [this](const char* path) {
        const QQuickItem* ribbon = Get(path)->parentItem();
        return ribbon->mapRectToScene(ribbon->boundingRect());
    };
    EXPECT_EQ(ribbonOf("DropdownList/Title"), ribbonOf("ProfileEditPopup/Title"));
    Screenshot("profile-edit-country");
    const QList<QQuickItem*> flags = All("DropdownList/Flag");
    // Counts from the middle of the list, for example index 8 of 10 flags, so at least 7 flags are
    // needed to stay in range. The tap goes to the named item around the flag.
    Tap(Engine::NamedParent(flags.at(flags.size() / 2 + 3)));
    FastForward(1);
    Screenshot("profile-edit");
    // Has to be read before the tap, because the save changes the very record it is compared with.
    const std::string countryBefore = State().GetUserProfile()->country();
    Tap("ContinueButton");
    EXPECT_FALSE(Shown("ProfileEditPopup"));
    // The popup must be gone straight after the tap, but the number on the screen may take some
    // frames. The typed 7 comes back padded to 07.
    WaitUntil([&] { return Text("ProfileScreen/JerseyNumber") == "07"; });
    EXPECT_NE(State().GetUserProfile()->country(), countryBefore);
    EXPECT_EQ(State().GetPlayerNickName(), "Robin");

    // One edition goes on in German and the others in Arabic, so the trophies are pictured in both
    // writing directions.
    UI::LocalizationManager::Instance().SetLanguage(GetParam() == Config::GameType::Tirn ? "German" : "Arabic");
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
    FastForward(1);
    ScrollTo("Bronze-league");
    Screenshot("profile-trophies");
}

IN_EVERY_EDITION(ProfileJourney);

using ProfileTabLook = Testing::InEdition<ProfileTabTest>;

TEST_P(ProfileTabLook, ShowsAnotherPlayersFiguresAndTrophies) {
    GetOtherProfileResponse other;
    other.set_username("<b>Kim");
    auto& stats = *other.mutable_stats();
    stats.mutable_totals()->set_score(12345);
    stats.mutable_totals()->set_power("12300000");
    stats.mutable_totals()->set_gameswon(1);
    stats.mutable_totals()->set_gameslost(3);
    // The keys differ in case and form on purpose: LEAGUE, worldcup and the plain number 4 must
    // all be recognized, the last as the super cup. MOON_CUP is unknown, so it gets a log line and
    // no picture, yet its 4 still count in the gold total of 2 + 1 + 4 = 7.
    stats.mutable_trophies()->mutable_gold()->insert({{"LEAGUE", 2}, {"worldcup", 1}, {"MOON_CUP", 4}});
    stats.mutable_trophies()->mutable_bronze()->insert({"4", 1});
    log.Expect("Can't recognize trophy with id: MOON_CUP");
    StartGame();
    View(other);
    Step();

    // The win rate is 1 won of 1 + 3 played, so 0.250. The power arrives as text and must still be
    // shortened to 12.3M.
    for (const auto& [label, text] : {std::pair{"UserName", "<b>Kim"},
                                      {"ScoreStat", "12,345"},
                                      {"PowerStat", "12.3M"},
                                      {"WinRateStat", "0.250"},
                                      {"TotalGoldTrophies", "7"},
                                      {"Gold-league/TrophyCount", "2"}})
        EXPECT_EQ(Text(QString("ProfileScreen/") + label), text);
    EXPECT_EQ(All("ProfileScreen/Trophy").size(), 3);
    EXPECT_TRUE(Shown("Gold-world-cup/Trophy") && Shown("Bronze-super-cup/Trophy"));
    // Of the three trophies shown, the league alone was won more than once, and a single win
    // carries no count.
    EXPECT_EQ(All("ProfileScreen/TrophyCount").size(), 1);
    EXPECT_FALSE(Shown("PlayerIdButton"));
    FastForward(1);
    Screenshot("profile-other");
    Tap("ProfileEditButton");
    EXPECT_FALSE(Shown("ProfileEditPopup"));

    // An empty reply means no games at all, so the win rate must come out as 0.000 instead of a
    // division by zero. It also has to clear the trophies of the player before.
    View({});
    EXPECT_EQ(Text("PowerStat"), "0");
    EXPECT_EQ(Text("WinRateStat"), "0.000");
    EXPECT_TRUE(All("ProfileScreen/Trophy").isEmpty());
    Tap("ProfileScreen/BackButton");
    EXPECT_TRUE(Shown("MatchesSubScreen"));
}

TEST_F(ProfileTabTest, NeverShowsThePreviousPlayersTeam) {
    StartGame();
    Tap("BottomBar/ProfileButton");
    WaitShown("TeamInfoHolder");

    GetOtherProfileResponse other;
    other.set_currentteamid("team-2");
    // The own team is on the screen at this point, so a holder left standing would show the wrong
    // team until the other one is loaded.
    View(other);
    EXPECT_FALSE(Shown("TeamInfoHolder"));
    View({});
    // Gives the answer about team-2 time to arrive while a player without a team is shown.
    Step(5);
    EXPECT_FALSE(Shown("TeamInfoHolder")) << "The reply for the player before has arrived late";

    View(other);
    WaitShown("TeamInfoHolder");
    EXPECT_EQ(Text("TeamInfoHolder/TeamName"), "Rhine Falcons");
}

TEST_F(ProfileTabTest, TheEditPopupMadeAheadOpensWithTheProfileOfTheMomentAndSpringsUp) {
    constexpr int kMostFrames = 300;
    StartGame();
    Tap("BottomBar/ProfileButton");
    WaitShown("TeamInfoHolder");
    // It is made in a frame after one that had nothing to paint, which drawn frames alone can tell.
    QQuickItem* ahead = Get("PopupsAhead");
    DrawQuietlyUntil([ahead] { return !ahead->childItems().isEmpty(); }, kMostFrames);
    ASSERT_EQ(ahead->childItems().size(), 1);
    // A QPointer turns null when its item is destroyed, which is how the test later sees that the
    // popup has been let go.
    QPointer<QQuickItem> made = ahead->childItems().front();
    // Long enough for the spring that its making started to have ended unseen.
    FastForward(1);
    EXPECT_FALSE(Shown("ProfileEditPopup"));
    EXPECT_EQ(Engine::Find<Engine::InputField>(made, "ProfileForm/Number")->Text(),
              QString::number(State().GetUserProfile()->kitnumber()))
        << "It is painted ahead with what it will most likely show";

    // Changed after the popup was made, so the 42 below can show only if the popup takes in the
    // profile again as it opens.
    State().GetUserProfile()->set_kitnumber(42);
    Tap("ProfileEditButton");
    ASSERT_TRUE(made);
    EXPECT_TRUE(ahead->childItems().isEmpty());
    // The very item made ahead has moved into the popup layer; a second popup built on the tap
    // would fail here.
    EXPECT_EQ(Get("PopupLayer")->childItems(), QList<QQuickItem*>{made});
    EXPECT_TRUE(Shown("ProfileEditPopup") && Shown("PopupDim"));
    // The first spring has already run out, so a scale below 1 means that opening started a new
    // one.
    EXPECT_LT(made->childItems().front()->scale(), 1) << "The popup does not spring up as it opens";
    EXPECT_EQ(Text("ProfileForm/Number"), "42");
    EXPECT_EQ(Text("ProfileEditPopup/JerseyNumber"), "42");

    Type("ProfileForm/Number", "7");
    Tap("ContinueButton");
    EXPECT_FALSE(made);
    WaitUntil([&] { return Text("ProfileScreen/JerseyNumber") == "07"; });

    // The next is made as the profile shows again, and let go once it no longer shows.
    DrawQuietlyUntil([ahead] { return !ahead->childItems().isEmpty(); }, kMostFrames);
    ASSERT_EQ(ahead->childItems().size(), 1);
    made = ahead->childItems().front();
    Tap("BottomBar/HomeButton");
    EXPECT_FALSE(made);
}

IN_EVERY_EDITION(ProfileTabLook);

} // namespace

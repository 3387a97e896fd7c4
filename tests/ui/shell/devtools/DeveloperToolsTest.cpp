/*
 * Exercises the hidden developer tools: the console behind the device info in the settings, the
 * developer screen behind the top bar, and the player id on the loading screen. Tests reach a tool
 * by repeated taps, type commands or press its buttons, and then check the screen, the stored
 * preferences and the requests the server received. A restart or a repeated StartGame builds a new
 * scene, so the console has to be opened again afterwards.
 */
#include "config/Deployment.h"
#include "config/Product.h"
#include "engine/Text.h"
#include "platform/device/ClipboardService.h"
#include "platform/device/DeviceService.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/GameTest.h"
#include "ui/localization/LocalizationManager.h"

#include <QScopeGuard>

namespace Testing {
namespace {

class DeveloperToolsTest : public GameTest {
public:
    DeveloperToolsTest() { log.Allow("Info box text height"); }

    // Begins at the settings button, so a popup that covers it has to be closed first. The taps
    // add up: 19 here and one more from the test make 20.
    void TapDeviceInfo(int times) {
        Tap("SettingsButton");
        FastForward(1);
        ScrollTo("DebugInfo");
        for (int tap = 0; tap < times; ++tap)
            Tap("DebugInfo");
    }

    void OpenConsole() {
        TapDeviceInfo(20);
        ScrollTo("Console");
    }

    void Enter(const QString& command) {
        Type("Console/Input", command);
        Tap("Console/Button");
        Step(3);
    }

    void Use(const QString& tool) {
        ScrollTo("DeveloperScreen/" + tool);
        Tap("DeveloperScreen/" + tool);
        FastForward(1);
    }

    // Asks whether the object exists at all, not whether it is visible, with one button answering
    // for the whole group.
    static bool HasDeveloperButtons() { return Engine::FindByName("DebugPool") != nullptr; }

    // Setting the language is followed by an explicit call that renders it; the three steps then
    // let the new texts settle before they are read.
    void ChooseArabic() {
        UI::LocalizationManager::Instance().SetLanguage("Arabic");
        UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
        Step(3);
    }
};

using DeveloperToolsLook = Testing::InEdition<DeveloperToolsTest>;

// The text is already copied by the earlier taps, while the console appears only with the
// twentieth. The second that passes after the 19th tap lets the "Copied" mark vanish, so that its
// return can be put down to the last tap.
TEST_P(DeveloperToolsLook, TheDeviceInfoCopiesAndRevealsTheConsoleAtTheTwentiethTap) {
    StartGame();
    TapDeviceInfo(19);
    EXPECT_EQ(Platform::Clipboard().Text(), "Device ID: " + Platform::Device().UniqueId() + " \n User ID: user-1 \n " +
                                                Config::Product::Name() + " version: 1.0.0");
    EXPECT_FALSE(Shown("Console"));
    FastForward(1);
    EXPECT_FALSE(Shown("DebugInfo/Copied"));
    Tap("DebugInfo");
    EXPECT_TRUE(Shown("DebugInfo/Copied"));
    ScrollTo("Console");
    Screenshot("developer-console");
    // The tools speak English in every language.
    ChooseArabic();
    EXPECT_EQ(Text("Console/Input/Placeholder"), "Command");
    Screenshot("developer-console-arabic");

    Enter("debug");
    FastForward(1);
    EXPECT_TRUE(Text("DebugOverlay").endsWith("MatchesSubScreen"));
}

TEST_F(DeveloperToolsTest, DeveloperModeSurvivesARestartAndKeepsDeveloperObjects) {
    StartGame();
    EXPECT_FALSE(HasDeveloperButtons());
    OpenConsole();
    // The command has to match to the letter: another value, a leading space or a capital letter
    // makes it unknown, and the log repeats it as typed.
    for (const char* command : {"dev_mode_enabled yes", " dev_mode_enabled true", "Dev_mode_enabled true"}) {
        Enter(command);
        log.Expect(std::string("Unidentified command: ") + command);
    }
    EXPECT_FALSE(State().DevModeEnabled);
    Enter("dev_mode_enabled true");
    EXPECT_TRUE(Shown("DebugOverlay"));

    // Starting again shows that the mode was stored, and it is in this new run that the developer
    // buttons are found.
    StartGame();
    EXPECT_TRUE(HasDeveloperButtons());
    OpenConsole();
    Enter("debug");
    Tap("PopupLayer/CloseButton");
    OpenConsole();
    Enter("dev_mode_enabled false");
    EXPECT_FALSE(Shown("DebugOverlay"));
    // The default of -1 tells a stored 0 from a missing key, so this proves that switching off was
    // written down as well.
    EXPECT_EQ(Platform::Prefs().GetInt("DevModeEnabled", -1), 0);
}

// Covers two ways for the request to go wrong, an error from the server and a reply with an empty
// match state; both log the same error, hence the count of 2. After that the environment variable
// replaces the word while the game is running: the old word sends no further request, and the new
// one opens the match.
TEST_F(DeveloperToolsTest, TheConfiguredWordStartsADebugMatch) {
    log.Expect("CreatePvPMatch error: ");
    log.Allow("Match state fetched manually");
    StartGame();
    OpenConsole();
    Server().Fail("CreatePvPMatch", Standin::Code::Internal);
    Enter("xuifpe_qzqoy");
    Server().Script("CreatePvPMatch", Proto::Match::SubscriptionMatchState());
    Enter("xuifpe_qzqoy");
    EXPECT_EQ(log.Count("CreatePvPMatch error: "), 2);

    qputenv("PITCHHAVEN_DEBUG_MATCH_WORD", "duel");
    // The variable belongs to the whole process, so it is removed however the test ends; otherwise
    // later tests would need the word "duel".
    const auto restore = qScopeGuard([] { qunsetenv("PITCHHAVEN_DEBUG_MATCH_WORD"); });
    Enter("xuifpe_qzqoy");
    EXPECT_EQ(Server().RequestCount("CreatePvPMatch"), 2);
    Enter("duel");
    EXPECT_TRUE(Shown("InningSubScreen"));
    EXPECT_FALSE(Shown("Settings"));
    // The viewed floor has to be the first one of the match that the server added last.
    EXPECT_EQ(Engine::ToStd(State().CurrentViewedInning),
              Server().WithWorld([](Standin::World& world) { return world.matches.back().floors.front().id; }));
}

TEST_P(DeveloperToolsLook, TheDebugMatchOpensItsFloorFromAnyScreen) {
    // The floor is shown before the match's state has come in on the stream.
    log.Allow("Match state fetched manually");
    StartGame();
    // Leaves the home screen on purpose, so that opening the floor has to switch screens first. If
    // the floor were rendered before the switch, the message counted below would appear.
    Tap("BottomBar/TeamButton");
    FastForward(1);
    OpenConsole();
    Enter(Config::Deployment::DebugMatchWord());
    FastForward(1);
    EXPECT_TRUE(Shown("HomeScreen"));
    EXPECT_TRUE(Shown("InningSubScreen"));
    EXPECT_FALSE(Shown("TeamScreen"));
    EXPECT_EQ(log.Count("Inning not rendered because different screen is selected."), 0);
    Screenshot("debug-match-floor");

    Tap("BottomBar/HomeButton");
    FastForward(1);
    Screenshot("debug-match-hub");
}

TEST_F(DeveloperToolsTest, TheConsoleRestartsAndResetsTheProfile) {
    // A reply that is under way finds the profile gone.
    log.Allow("This should be very rare call");
    StartGame();
    OpenConsole();
    // QPointer turns null when its object is destroyed, so the check after the restart proves that
    // the old scene is really gone and not merely hidden. A plain pointer would dangle there.
    const QPointer<QQuickItem> oldScene = Get("GameScene");
    Enter("restart");
    EXPECT_TRUE(oldScene.isNull());
    WaitForScene("Game");
    FastForward(1);
    OpenConsole();
    Enter("reset_profile");
    EXPECT_TRUE(IsInScene("Entry"));
    EXPECT_EQ(Server().RequestCount("ResetMyProfile"), 1);
}

// Walks through the developer screen in one run, from opening it to resetting the profile. The
// steps build on each other: a popup or report has to be closed before the next button can be
// used.
TEST_P(DeveloperToolsLook, ADeveloperBuildOpensItsScreenOnTheTenthTap) {
    Launch();
    // Set between the launch and the arrival of the game scene, so that the scene is built with
    // the flag already on.
    State().isDeveloperBuild = true;
    WaitForScene("Game");
    FastForward(1);
    for (int tap = 0; tap < 10; ++tap)
        Tap("TopBar/Gloves");
    EXPECT_EQ(Text("DebugTeamName"), "You are in team: Harbor Comets");
    Screenshot("developer-screen");

    // Raises the event by hand, which tests the button's reaction without a failing login on the
    // server.
    Network::StateManager::OnLoginFailed.Raise();
    EXPECT_EQ(Text("SignInButton"), "Try again");
    // The button's colours sit in a nested object, read here by property name. Both ends of the
    // gradient have to be red.
    const auto* tone = Get("SignInButton")->property("tone").value<QObject*>();
    EXPECT_EQ(tone->property("top").value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(tone->property("bottom").value<QColor>(), QColor(Qt::red));
    Screenshot("developer-sign-in-failed");

    ChooseArabic();
    Screenshot("developer-screen-arabic");
    for (const auto& [tool, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"PageTitle", "Developer"},
                                                                    {"NicknameField/Placeholder", "Nickname"},
                                                                    {"SignInButton", "Try again"},
                                                                    {"SpinShow", "Spin history"},
                                                                    {"SpinClear", "Clear history"},
                                                                    {"ShowPopupButton", "One popup"},
                                                                    {"ShowPopupsButton", "Three popups"},
                                                                    {"DebugPool", "Spin pool"},
                                                                    {"ResetGameButton", "Restart"},
                                                                    {"ResetProfileButton", "Profile"},
                                                                    {"ResetDebugMatches", "Matches"}})
        EXPECT_EQ(Text(QString("DeveloperScreen/") + tool), text);

    const int energy = State().GetUserProfile()->energy();
    for (const char* button : {"Energy85", "Energy300", "Energy1000", "Energy7500"})
        Use(button);
    // The four buttons add 85 + 300 + 1000 + 7500 = 8885. The sum is read from the server, so it
    // shows that the energy was really credited there.
    EXPECT_EQ(Server().WithWorld([](Standin::World& world) { return world.account.energy; }), energy + 8885);

    Use("ShowPopupsButton");
    // The popups lie on top of one another, so they are dismissed from the last opened to the
    // first.
    for (const char* text : {"Developer popup 3", "Developer popup 2", "Developer popup 1"}) {
        EXPECT_THAT(Texts("InfoBox"), testing::Contains(text));
        Tap("InfoBox/OK");
        FastForward(1);
    }

    // Puts a spin into the history directly, so that the report has something to show and the
    // clearing something to remove.
    State().DebugSaveSpin("Shoot_Shoot_Shoot");
    Use("SpinShow");
    EXPECT_TRUE(Text("Report").contains("Shoot_Shoot_Shoot"));
    Screenshot("developer-spin-history");
    Tap("PopupLayer/CloseButton");
    Use("SpinClear");
    EXPECT_TRUE(State().GetSpinHistory().empty());

    Use("ResetDebugMatches");
    EXPECT_THAT(Texts("InfoBox"), testing::Contains("Debug matches reset"));
    EXPECT_EQ(Server().RequestCount("ResetDebugMatches"), 1);
    Tap("InfoBox/OK");
    FastForward(1);

    Use("DebugPool");
    EXPECT_TRUE(Shown("Report"));
    Tap("PopupLayer/CloseButton");

    log.Allow("This should be very rare call");
    // Kept for the end, because it takes away the profile that the earlier steps rely on.
    Use("ResetProfileButton");
    EXPECT_EQ(Server().RequestCount("ResetMyProfile"), 1);
}

// Without an earlier sign-in there is no id to offer, hence UNKNOWN. One successful start makes
// the id known, and the next launch shows it although its own login fails. The failure is scripted
// to last, so a repeated attempt cannot get past the loading screen.
TEST_P(DeveloperToolsLook, TheLoadingScreenOffersTheIdOfTheLastSignIn) {
    const auto symbol = [this] { return Get("PlayerId/Symbol")->property("source").toUrl().fileName(); };
    log.Allow("The player is not signed in");
    Server().Fail("GuestLogin", Standin::Code::Internal, "Scripted failure", Standin::Server::kAlways);
    Launch();
    EXPECT_EQ(Text("PlayerId"), "User ID: UNKNOWN");
    Server().Heal("GuestLogin");
    StartGame();

    Server().Fail("GuestLogin", Standin::Code::Internal, "Scripted failure", Standin::Server::kAlways);
    Launch();
    EXPECT_EQ(Text("PlayerId"), "User ID: user-1");
    Screenshot("player-id");
    Tap("PlayerId");
    // Differs from the text copied in the settings: here the line breaks have no spaces around
    // them, and one more ends the text.
    EXPECT_EQ(Platform::Clipboard().Text(), "Device ID: " + Platform::Device().UniqueId() + "\nUser ID: user-1\n" +
                                                Config::Product::Name() + " version: 1.0.0\n");
    EXPECT_EQ(symbol(), "check-green.svg");
    // The green check is a passing confirmation; after three seconds the copy symbol has to be
    // back.
    FastForward(3);
    EXPECT_EQ(symbol(), "copy.svg");
}

IN_EVERY_EDITION(DeveloperToolsLook);

} // namespace
} // namespace Testing

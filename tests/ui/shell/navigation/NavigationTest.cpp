/*
 * Plays through the game's shell by taps and the back key, and checks which page is up, which bar
 * button is selected and which popups are open. Page and SelectedBarButton reduce the whole scene
 * to one string, so a single comparison also catches a missing or a doubled page. Pages reached
 * from another page leave entries in a back history, and many tests trace what the next press of
 * Key_B or of a back button takes from it. That history and the popup manager are shared by the
 * whole shell, so the order of taps within a test matters.
 */
#include "engine/audio/AudioSource.h"
#include "engine/geometry/RectTransform.h"
#include "tests/support/MatchSteps.h"
#include "tests/support/TeamSteps.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/meta/team/search/JoinableTeam.h"
#include "ui/shell/navigation/BackButtonToLastSubScreen.h"
#include "ui/shell/navigation/BarButton.h"
#include "ui/shell/navigation/BoundBackButton.h"
#include "ui/shell/navigation/ScreenSwitcher.h"
#include "ui/shell/popups/PopupManager.h"

#include <QDir>
#include <QQuickWindow>

namespace {

using testing::ElementsAre;

class NavigationTest : public Testing::GameTest {
protected:
    void SetUp() override { Testing::SkipMatchOnboarding(*this); }

    /// Every page that the player can see; exactly one, as a rule.
    static QString Page() {
        // Two pages shown at once read as "A+B" and no page as an empty string, so either fails a
        // comparison with a single name. The empty result is itself expected while a loading
        // screen covers everything.
        QStringList names;
        for (const auto* page : Engine::FindAllOfType<UI::SubScreen>()) {
            if (Engine::IsShown(page->Item()))
                names.append(page->Name());
        }
        return names.join('+');
    }

    // Works like Page, but for the children of the bottom bar. An empty string means that no
    // button is selected, which is the expected state on the team selection page.
    QString SelectedBarButton() const {
        QStringList names;
        for (const auto* button : Engine::FindAllInChildren<UI::BarButton>(Get("BottomBar"))) {
            if (button->IsSelected())
                names.append(button->Name());
        }
        return names.join('+');
    }

    // An open popup blocks taps on what lies beneath it, so tests wait here before they go on to
    // the bar or press the back key again.
    void AwaitNoPopups() {
        WaitUntil([] { return !UI::Popup::PopupManager::Instance().HasOpenPopups(); });
    }

    /// Taps, and lets the next page or popup come in.
    void Visit(const QString& control) {
        // Tests use a bare Tap instead where the next check has to see the state directly after
        // the tap, without the half second given here.
        ScrollTo(control);
        Tap(control);
        Wait(0.5);
    }
};

// The edition is set in the constructor because googletest runs that before SetUp, so it is in
// place before the fixture prepares anything and before the game is launched.
class ShellTourTest : public NavigationTest, public testing::WithParamInterface<Config::GameType> {
protected:
    ShellTourTest() { edition = GetParam(); }
};

TEST_P(ShellTourTest, LeadsThroughPagesBarsTabsAndStackedPopupsToTheQuitQuestion) {
    Launch();
    // Three frames leave the loading screen up, so its picture and version text can still be read;
    // waiting for the scene first would miss them.
    Step(3);
    Screenshot("shell-loading");
    EXPECT_THAT(Text("LoadingScreen/Version").toStdString(), testing::StartsWith("v1."));
    WaitForScene("Game");
    Wait(1);
    EXPECT_EQ(Page(), "MatchesSubScreen");
    Screenshot("shell-home");
    // 450 by 1050 is 9 to 21 and 720 by 960 is 3 to 4, one narrower and one wider than the 540 by
    // 960 window, 9 to 16, that the rest of the tour goes back to.
    for (const auto& [name, size] :
         {std::pair{"shell-home-9x21", QSize(450, 1050)}, {"shell-home-3x4", QSize(720, 960)}}) {
        ResizeWindow(size.width(), size.height());
        Screenshot(name);
    }
    ResizeWindow(540, 960);

    Visit("SeasonPassTicket/Ticket");
    EXPECT_EQ(Page(), "SeasonPassSubScreen");
    Visit("SeasonPassSubScreen/BackButton");
    Visit("TeamRankingsTab");
    EXPECT_EQ(Page(), "TeamRankingsSubScreen");
    Visit("HomeScreen/MatchesTab");
    OpenLiveFloor(*this);
    Visit("BetControls/GiftButton");
    EXPECT_EQ(Page(), "GiftSubScreen");
    // Unwinds the history built above, newest first: the gift page was opened from the inning,
    // that from the match, that from the matches page, and that after the rankings. The control to
    // press is looked up on the page being left, and the key stands in where that page shows no
    // back button.
    for (const char* page : {"InningSubScreen", "MatchSubScreen", "MatchesSubScreen", "TeamRankingsSubScreen"}) {
        if (Shown(Page() + "/BackButton"))
            Visit(Page() + "/BackButton");
        else
            Key(Qt::Key_B);
        EXPECT_EQ(Page(), page);
    }
    Visit("BottomBar/HomeButton");
    EXPECT_EQ(Page(), "MatchesSubScreen");

    // The team button comes last because the steps after the loop start from the team page and
    // return to it.
    for (const auto& [button, page] : {std::pair{"ShopButton", "ShopSubScreen"},
                                       {"LeagueButton", "CompetitionsSubScreen"},
                                       {"ReferralsButton", "ReferralsSubScreen"},
                                       {"ProfileButton", "ProfileSubScreen"},
                                       {"HomeButton", "MatchesSubScreen"},
                                       {"TeamButton", "TeamSubScreen"}}) {
        Tap(QString("BottomBar/") + button);
        Wait(0.5);
        EXPECT_EQ(Page(), page);
        EXPECT_EQ(SelectedBarButton(), button);
    }
    AwaitNoPopups();

    Tap("StadiumTab");
    Tap("ChatTab");
    // The second tap on the open tab must leave no entry behind. If it did, the first press of the
    // back key below would land on the chat again and not on the stadium page.
    Tap("ChatTab");
    Wait(0.5);
    Screenshot("shell-team");
    EXPECT_EQ(Page(), "ChatSubScreen");
    // The key goes back a page and closes the popup above it in the same frame.
    Visit("TopBar/SettingsButton");
    Key(Qt::Key_B);
    EXPECT_EQ(Page(), "StadiumSubScreen");
    // The page is compared before this frame and the popup manager after it, since the manager
    // needs a frame to report the popup as closed.
    Step();
    EXPECT_FALSE(UI::Popup::PopupManager::Instance().HasOpenPopups());
    Key(Qt::Key_B);
    EXPECT_EQ(Page(), "TeamSubScreen");
    AwaitNoPopups();

    Visit("TopBar/SettingsButton");
    Visit("Settings/Credits");
    // The credits hide the settings popup beneath them without closing it. Closing the credits
    // brings it back, which is why Settings/Credits can be tapped a second time below.
    EXPECT_FALSE(Shown("Settings"));
    EXPECT_ANY_THROW(Tap("BottomBar/ShopButton"));
    Visit("CreditsPopup/CloseButton");
    Screenshot("shell-settings");
    Visit("Settings/Credits");
    // With no page to go back to, the key closes the whole stack.
    Key(Qt::Key_B);
    Step();
    EXPECT_FALSE(UI::Popup::PopupManager::Instance().HasOpenPopups() || Shown("PopupDim"));
    EXPECT_EQ(Page(), "TeamSubScreen");

    // With the history empty and no popup open, the key asks whether to quit. Answering no returns
    // to the game, so the same key can ask again; answering yes must set the quitting state with
    // no further frame.
    Key(Qt::Key_B);
    Wait(0.5);
    Tap("PopupLayer/no");
    AwaitNoPopups();
    Key(Qt::Key_B);
    Wait(0.5);
    Tap("PopupLayer/yes");
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitting());
}
IN_EVERY_EDITION(ShellTourTest);

using NavigationLook = Testing::InEdition<NavigationTest>;

TEST_P(NavigationLook, AMatchOpenedFromTheLeagueLeadsBackThere) {
    StartGame();
    Tap("BottomBar/LeagueButton");
    EXPECT_FALSE(Shown("CompetitionsSubScreen/BackButton"));
    Visit("CompetitionsSubScreen/LeagueTab");
    Tap("LeagueScreen/MatchesTab");
    Wait(0.5);
    Screenshot("shell-league");

    OpenLiveMatch(*this);
    EXPECT_EQ(Page(), "MatchSubScreen");
    // Opening the match from the league leaves the bar on the league button, and the back button
    // of the match page returns to the league's match list, not to the home screen.
    EXPECT_EQ(SelectedBarButton(), "LeagueButton");
    Tap("MatchSubScreen/BackButton");
    EXPECT_EQ(Page(), "LeagueMatchesSubScreen");

    // A bound button leaves an entry alone that is not its destination.
    Tap("LeagueScreen/BackButton");
    EXPECT_EQ(Page(), "CompetitionsSubScreen");
    // Switching from the table to the matches tab left an entry for the table. The league's own
    // back button went to the competitions page instead, so that entry is still on top and the key
    // now follows it.
    Key(Qt::Key_B);
    EXPECT_EQ(Page(), "TableSubScreen");
}

TEST_F(NavigationTest, TheWayBackFromAPlayerSeenInTheLeagueSelectsTheLeagueAgain) {
    StartGame();
    Tap("BottomBar/LeagueButton");
    Visit("CompetitionsSubScreen/LeagueTab");
    Visit("LeagueScreen/StatsTab");
    // Takes the second row of the statistics, as indexes start at zero.
    Tap(All("StatsRow").value(1));
    WaitShown("ProfileScreen");
    EXPECT_EQ(SelectedBarButton(), "ProfileButton");
    // The highlight follows the selected button: 263 belongs to the profile button here, and -266
    // to the league button once the way back has selected it again.
    EXPECT_DOUBLE_EQ(Get<Engine::RectTransform>("ChristmasHighlight")->AnchoredX(), 263);

    Key(Qt::Key_B);
    Wait(0.5);
    EXPECT_EQ(Page(), "StatsSubScreen");
    EXPECT_EQ(SelectedBarButton(), "LeagueButton");
    EXPECT_DOUBLE_EQ(Get<Engine::RectTransform>("ChristmasHighlight")->AnchoredX(), -266);
}

TEST_F(NavigationTest, TheFloorsBackButtonSlidesAndConsumesItsOwnEntry) {
    StartGame();
    OpenLiveFloor(*this);
    Wait(0.5);

    QQuickItem* back = Get("InningSubScreen/BackButton");
    // The drag aims 100 above the top edge: a button at y 300 would be moved by -400. It must stop
    // at 0, and the gesture must not count as a tap, so the page stays.
    Drag(back, {0, -back->y() - 100});
    EXPECT_EQ(Page(), "InningSubScreen");
    EXPECT_DOUBLE_EQ(back->y(), 0);

    Tap(back);
    EXPECT_EQ(Page(), "MatchSubScreen");
    // Had the tap on the button left its entry for the match page in the history, this key press
    // would lead there again and not to the matches page.
    Key(Qt::Key_B);
    EXPECT_EQ(Page(), "MatchesSubScreen");
}

TEST_P(NavigationLook, HomeReopensAtItsLastPageAboveItsDefaultOne) {
    StartGame();
    OpenLiveMatch(*this);
    Tap("BottomBar/ShopButton");
    Tap("BottomBar/HomeButton");
    EXPECT_EQ(Page(), "MatchSubScreen");

    QObject listener;
    int shows = 0;
    // The event is static and outlives the test, so the subscription is tied to the local
    // listener. Rendering the new language must show the current page again exactly once.
    UI::SubScreen::OnSubScreenShow.Subscribe(&listener, [&] { ++shows; });
    UI::LocalizationManager::Instance().SetLanguage("Arabic");
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
    Wait(0.5);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(Text("BottomBar/ShopButton"), "المتجر");
    Screenshot("shell-arabic");

    Tap("MatchSubScreen/BackButton");
    EXPECT_EQ(Page(), "MatchesSubScreen");
    // One press of the back button empties the history, so neither the trip to the shop nor the
    // return by the home button left an entry in it.
    EXPECT_FALSE(UI::BackButtonToLastSubScreen::LastBackItem.IsValid());
}

TEST_F(NavigationTest, ABarButtonClicksMovesTheHighlightAndSoundsItsScreen) {
    StartGame();
    QObject listener;
    QStringList sounds;
    Engine::AudioSource::OnPlayed.Subscribe(&listener, [&](const QUrl& clip, double) { sounds << clip.fileName(); });
    State().CurrentViewedPlayer = "user-2";

    Tap("BottomBar/ShopButton");
    // Only the click has played at this point; the second sound follows within the next 0.4
    // seconds. The profile button then adds just one, which makes three in all.
    EXPECT_THAT(sounds, ElementsAre("click.wav"));
    EXPECT_DOUBLE_EQ(Get<Engine::RectTransform>("ChristmasHighlight")->AnchoredX(), -454.7);
    Wait(0.4);
    EXPECT_EQ(sounds.size(), 2);

    Tap("BottomBar/ProfileButton");
    Wait(0.4);
    EXPECT_EQ(sounds.size(), 3);
    // The viewed player was set to another user before the taps. Left in place, it would still
    // name that user when the profile is opened from the bar.
    EXPECT_EQ(State().CurrentViewedPlayer, "");
}

TEST_P(NavigationLook, LeavingTheTeamEndsOnTheTeamSelectionOrBackOnTheScreen) {
    StartGame();
    Tap("BottomBar/TeamButton");
    AwaitNoPopups();

    log.Expect("LeaveMyTeam error");
    // The failure is used up by the first call, so the same LeaveMyTeam goes through further down.
    Server().Fail("LeaveMyTeam", Standin::Code::Internal);
    State().LeaveMyTeam();
    // The loading screen covers every page, so none counts as shown until the failed request ends
    // and the team page comes back.
    EXPECT_EQ(Page(), "");
    EXPECT_TRUE(Shown("RealLoadingScreen"));
    Screenshot("shell-overlay");
    WaitGone("RealLoadingScreen");
    EXPECT_EQ(Page(), "TeamSubScreen");

    State().LeaveMyTeam();
    WaitShown("SelectTeamSubScreen");
    Tap("BottomBar/ShopButton");
    EXPECT_EQ(Page(), "ShopSubScreen");
    Tap("BottomBar/LeagueButton");
    // Without a team the league button leads to the team selection, and no bar button is selected
    // there.
    EXPECT_EQ(Page(), "SelectTeamSubScreen");
    EXPECT_EQ(SelectedBarButton(), "");

    // Raising the event by hand puts up the loading screen before any request is made. The join
    // that follows has to take it down by the time the matches page shows.
    UI::Meta::JoinableTeam::TeamJoinStarted.Raise();
    EXPECT_TRUE(Shown("RealLoadingScreen"));
    State().JoinTeam("team-1");
    WaitShown("MatchesSubScreen");
    EXPECT_FALSE(Shown("RealLoadingScreen"));
}

TEST_P(NavigationLook, AJoinLeavesTheTeamSelectionBehindAndTheBarOnTheHub) {
    // The team has to be gone before the game starts, so that it starts up without one.
    Testing::TeamSteps::BeTeamless(*this);
    StartGame();
    Tap("BottomBar/ShopButton");
    Tap("BottomBar/LeagueButton");
    Wait(0.5);
    EXPECT_EQ(Page(), "SelectTeamSubScreen");
    EXPECT_EQ(SelectedBarButton(), "");
    Tap("TeamList/TeamCard/JoinTeamButton");
    WaitShown("MatchesSubScreen");
    AwaitNoPopups();
    Screenshot("shell-joined");
    EXPECT_EQ(SelectedBarButton(), "HomeButton");
    EXPECT_DOUBLE_EQ(Get<Engine::RectTransform>("ChristmasHighlight")->AnchoredX(), 91);
    // The join has to clear the history; an entry for the team selection would otherwise be what
    // the back key opens next.
    EXPECT_FALSE(UI::BackButtonToLastSubScreen::LastBackItem.IsValid());

    // Back on the hub asks whether to quit, and never leads to another team.
    Key(Qt::Key_B);
    Wait(0.5);
    EXPECT_EQ(Page(), "MatchesSubScreen");
    EXPECT_TRUE(Shown("PopupLayer/no"));
    Tap("PopupLayer/no");
    AwaitNoPopups();
    Key(Qt::Key_B);
    Wait(0.5);
    EXPECT_EQ(Page(), "MatchesSubScreen");
}

TEST_F(NavigationTest, AShowHandlerThatThrowsBlocksNothing) {
    StartGame();
    QObject listener;
    int successes = 0;
    UI::SubScreen::OnSubScreenShownSuccessfully.Subscribe(&listener, [&] { ++successes; });
    const auto fail = [] { throw std::runtime_error("handler failed"); };
    log.Expect("handler failed");
    {
        // The faulty listener lives only for this block, so its handler is gone when the matches
        // tab is tapped. Its exception ends up in the log and does not reach the tap, but the page
        // shown meanwhile must not report success.
        QObject faulty;
        UI::SubScreen::OnSubScreenShow.Subscribe(&faulty, fail);
        Tap("TeamRankingsTab");
    }
    EXPECT_EQ(successes, 0);
    Tap("HomeScreen/MatchesTab");
    EXPECT_EQ(Page(), "MatchesSubScreen");

    // The same failure one level up, on the event of a whole screen: the loading overlay of the
    // shop still has to go away.
    UI::Screen::OnScreenShow.Subscribe(&listener, fail);
    Tap("BottomBar/ShopButton");
    EXPECT_FALSE(Shown("ShopScreen/LoadingOverlay"));
}

TEST_F(NavigationTest, AWrongPageIsReportedAndChangesNothing) {
    StartGame();
    // The page is loaded on its own, outside the screens of the shell, so no screen can claim it.
    // Each of the three requests below is refused with its own log line, the null page included.
    Load("import Pitchhaven.Shell\nScreenPage { objectName: \"Stray\" }");
    auto* stray = Get<UI::SubScreen>("Stray");

    log.Expect("Attempting to show a sub-screen Stray on screen ShopScreen but it does not belong to it!");
    Get<UI::Screen>("ShopScreen")->Show(stray);
    log.Expect("No matching screen found when attempting to go back to Stray sub-screen");
    UI::BoundBackButton::OnBackClicked.Raise(stray);
    log.Expect("Can't go back to a null subScreen");
    UI::BoundBackButton::OnBackClicked.Raise(nullptr);
    EXPECT_EQ(Page(), "MatchesSubScreen");
}

TEST_F(NavigationTest, APagePaintedAheadPaintsItsPicturesWhileItHides) {
    StartGame();
    const auto missing = [](const QString& name) {
        // The file does not exist, so an attempt to paint the picture leaves its name in the log.
        // That line is how the test notices painting on a page that is never shown.
        return QUrl::fromLocalFile(QDir::temp().filePath("no-such-page-picture-" + name + ".png")).toString();
    };
    const QString page = "import Pitchhaven.Engine\nimport Pitchhaven.Shell\nScreenPage { objectName: '%1'; "
                         "paintedAhead: %2; width: 600; height: 600\n"
                         "Picture { width: 100; height: 100; source: '%3' } }";
    // Passing the three values in a single arg call replaces all markers in one pass, so a percent
    // sign in a file address cannot be taken for a marker.
    Load(page.arg("Ahead", "true", missing("ahead")));
    Load(page.arg("AtOnce", "false", missing("at-once")));
    FastForward(1);
    // Pictures are painted only in frames that are drawn, and the game's own pages are painted ahead first.
    constexpr int kMostFrames = 200;
    DrawQuietlyUntil([this] { return log.Count("no-such-page-picture-ahead") > 0; }, kMostFrames);
    EXPECT_EQ(log.Count("no-such-page-picture-ahead"), 1);
    // Both pages are hidden and differ only in the paintedAhead flag, so a count of zero here
    // shows that the flag makes the difference.
    EXPECT_EQ(log.Count("no-such-page-picture-at-once"), 0);
    EXPECT_FALSE(Shown("Ahead"));
    log.Expect("Cannot show the picture " + missing("ahead").toStdString());
}

TEST_F(NavigationTest, TheDeveloperScreenOpensOnlyInADeveloperBuild) {
    StartGame();
    Key(Qt::Key_D);
    EXPECT_EQ(Page(), "MatchesSubScreen");

    State().isDeveloperBuild = true;
    // Counts from 1 to 9, so nine taps must do nothing and the tenth opens the page. The flag is
    // set after the game has started, so it has to be read at the time of the taps.
    for (int tap = 1; tap < 10; ++tap)
        Tap("TopBar/Gloves");
    EXPECT_EQ(Page(), "MatchesSubScreen");
    Tap("TopBar/Gloves");
    EXPECT_EQ(Page(), "DeveloperSubScreen");

    Key(Qt::Key_L);
    EXPECT_TRUE(Shown("RealLoadingScreen"));
}

TEST_P(NavigationLook, TheBarsKeepClearOfANotch) {
    Prepare();
    auto& runtime = Engine::Runtime::Current();
    const QSizeF screen = runtime.ScreenSize();
    // The rectangle is measured from the bottom edge: it leaves 50 free below and 90 - 50 = 40
    // above. On a screen 960 high the top bar starts at 40 and the bottom bar ends at 910.
    runtime.SetSafeArea({0, 50, screen.width(), screen.height() - 90});
    StartGame();
    Screenshot("shell-notch");
    EXPECT_NEAR(Get("TopBar")->mapToScene({0, 0}).y(), 40, 0.01);
    EXPECT_NEAR(Get("BottomBar")->mapToScene({0, Get("BottomBar")->height()}).y(), screen.height() - 50, 0.01);
}

IN_EVERY_EDITION(NavigationLook);

} // namespace

TEST_F(NavigationTest, TheHiddenScreensComeOneAFrameAfterTheFirstAndATapMakesItsScreenAtOnce) {
    Launch();
    WaitForScene("Game");
    const auto* switcher = Engine::FindOfType<UI::ScreenSwitcher>();
    // Seven screens that the game does not need for its first page; the home screen is left out
    // because it is the one shown first.
    const std::array later{switcher->shopScreen,     switcher->leagueScreen, switcher->referralsScreen,
                           switcher->ProfileScreen,  switcher->teamScreen,   switcher->selectTeamScreen,
                           switcher->developerScreen};
    const auto made = [&] { return std::ranges::count_if(later, [](const auto* slot) { return slot->MadeScreen(); }); };
    EXPECT_EQ(made(), 0);
    Step();
    EXPECT_EQ(made(), 0) << "made in the frame that shows the first page";

    Tap("BottomBar/TeamButton");
    // Checked before the comparison below, because a screen that was not made would give a null
    // pointer there.
    ASSERT_TRUE(switcher->teamScreen->MadeScreen());
    EXPECT_EQ(switcher->actualScreen, switcher->teamScreen->MadeScreen());
    // The tap has already made one screen, and each frame must add exactly one more until all
    // seven exist. The assertion also ends the loop if a frame adds none, which would otherwise
    // repeat forever.
    for (auto before = made(); before < std::ssize(later); before = made()) {
        Step();
        ASSERT_EQ(made(), before + 1);
    }
    Wait(0.5);
    // Making the remaining screens must not take the page or the selection away from the screen
    // that was tapped.
    EXPECT_EQ(Page(), "TeamSubScreen");
    EXPECT_EQ(SelectedBarButton(), "TeamButton");
}

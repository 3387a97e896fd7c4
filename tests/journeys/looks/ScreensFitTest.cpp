/*
 * Walks through the game's pages and popups in several window shapes and languages, takes a shot
 * of each, and checks that its texts are neither cut short nor outside the window. SetUp brings
 * the game to the hub in the wanted look, and each test then moves on by tapping as a player
 * would. The order of the visits matters, because each tap starts from the page the previous one
 * left open. Popups are closed between pages so that they don't cover the next one.
 */
#include "engine/geometry/RectTransform.h"
#include "engine/widgets/Picture.h"
#include "network/RewardsManager.h"
#include "tests/support/LookSteps.h"
#include "tests/support/MatchSteps.h"
#include "ui/shell/popups/PopupManager.h"

namespace Testing {
namespace {

/// A window and a language that the screens must fit.
struct Look {
    // Ends up in the names of the shots and of the tests. GoogleTest takes only letters, digits
    // and underscores there, hence "9x21" and not "9:21".
    const char* name;
    int width;
    int height;
    const char* language;
};

// The languages are tried in one common window of 9 to 16, and the narrow and the wide window in
// English, so a failure points to either the text or the shape.
constexpr Look kLooks[] = {
    {"German", 540, 960, "German"},
    {"Arabic", 540, 960, "Arabic"},
    {"9x21", 420, 980, "English"},
    {"3x4", 600, 800, "English"},
};

class ScreensFitTest : public GameTest, public testing::WithParamInterface<std::tuple<Config::GameType, Look>> {
protected:
    // Set in the constructor because SetUp already starts the game.
    ScreensFitTest() { edition = std::get<0>(GetParam()); }

    static const Look& TheLook() { return std::get<1>(GetParam()); }

    void SetUp() override {
        SkipMatchOnboarding(*this);
        StartGame();
        // The window changes after the start, so the screens must also adapt to a new size while
        // they run.
        ResizeWindow(TheLook().width, TheLook().height);
        UI::LocalizationManager::Instance().SetLanguage(TheLook().language);
        // SetLanguage is followed by this call, which brings the choice to the texts on screen.
        // The wait lets them settle before the first shot.
        UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();
        Wait(1);
    }

    /// Takes the shot, and checks that no text of `page` is cut short or stands beyond the window's edges.
    void Inspect(const QString& area, const Target& page) {
        // Names the area in a failure, since one test inspects many.
        SCOPED_TRACE(area.toStdString());
        Screenshot(area + "-" + TheLook().name);
        ExpectNothingElided(*this, page);
        ExpectWithinTheWindow(*this, page);
    }

    void Visit(const Target& control) {
        // A control outside the view of its list could not be tapped, so it is brought into view
        // first.
        ScrollTo(control);
        Tap(control);
        Wait(0.8);
    }

    static UI::Popup::PopupManager& Popups() { return UI::Popup::PopupManager::Instance(); }

    void ClosePopups() {
        Popups().CloseAllPopups();
        // Closing takes some frames, and a popup still on its way out would spoil the next shot or
        // catch the next tap.
        WaitUntil([] { return !Popups().HasOpenPopups(); });
        Step(2);
    }
};

TEST_P(ScreensFitTest, EveryKindOfScreenFitsTheWindowAndTheLanguage) {
    Inspect("hub", "MatchesSubScreen");

    Visit("SeasonPassTicket/Ticket");
    Inspect("pass", "SeasonPassSubScreen");
    Visit("TopPanelMask/Tasks");
    Inspect("pass-tasks", "SeasonPassSubScreen");
    Visit("SeasonPassSubScreen/BackButton");

    Visit("TeamRankingsTab");
    Inspect("rankings", "TeamRankingsSubScreen");
    Visit("HomeScreen/MatchesTab");

    OpenLiveFloor(*this);
    // Remembered before the attack, as the wait below knows the turned card only by its picture
    // having changed.
    const QUrl faceDown = Get<Engine::Picture>("Card3/Face")->Source();
    Tap("AttackButton");
    WaitUntil([&] {
        return Get<Engine::Picture>("Card3/Face")->Source() != faceDown &&
               Get<Engine::RectTransform>("Card3")->Scale() == QPointF(1, 1);
    });
    Inspect("floor-spin", "InningSubScreen");
    Wait(3);
    Visit("InningSubScreen/BackButton");
    Inspect("match", "MatchSubScreen");

    for (const auto& [button, area, page] : {std::tuple{"ShopButton", "shop", "ShopSubScreen"},
                                             {"LeagueButton", "competitions", "CompetitionsSubScreen"},
                                             {"ReferralsButton", "referrals", "ReferralsSubScreen"},
                                             {"ProfileButton", "profile", "ProfileSubScreen"},
                                             {"TeamButton", "team", "TeamSubScreen"}}) {
        Visit(QString("BottomBar/") + button);
        ClosePopups();
        Inspect(area, page);
        // Compared as text: area is a plain character pointer, and == between two of those would
        // compare addresses.
        if (area == QLatin1String("shop")) {
            Visit("Tab50");
            Inspect("test-purchase", "TestPurchase");
            // The purchase must be closed before the loop goes on to the next button of the bar.
            Tap("TestPurchase/CancelButton");
            Wait(0.5);
        }
    }
    Visit("ChatTab");
    Inspect("chat", "ChatSubScreen");
    Visit("StadiumTab");
    Inspect("stadium", "StadiumSubScreen");

    Visit("BottomBar/LeagueButton");
    Visit("CompetitionsSubScreen/LeagueTab");
    Inspect("league-table", "LeagueScreen");

    Visit("TopBar/SettingsButton");
    Inspect("popup-settings", "PopupLayer");
    Visit("Settings/Credits");
    Inspect("popup-credits", "CreditsPopup");
    // Closes the credits and the settings they were opened from together.
    ClosePopups();

    // The server grants the reward and the client is told to display it directly, so no match has
    // to be played up to a new level.
    State().GetRewardsManager()->DisplayReward(Server().WithWorld([](Standin::World& world) {
        return world.Grant(Proto::Reward::LEVEL_UP, 15, 2, {{"level", "31"}});
    }));
    Wait(1);
    Inspect("popup-level", "PopupLayer");
    ClosePopups();
}

TEST_P(ScreensFitTest, TheProfileEditorTheGiftsAndAHandedOverTeamFit) {
    Visit("BottomBar/ProfileButton");
    ClosePopups();
    Visit("ProfileEditButton");
    Inspect("profile-edit", "ProfileEditPopup");
    Visit("SelectedCountry");
    Inspect("profile-edit-country", "DropdownList");
    Tap("DropdownList", {0.5, 0.02});
    ClosePopups();

    Visit("BottomBar/HomeButton");
    OpenLiveFloor(*this);
    Visit("BetControls/GiftButton");
    // Tapped without Visit to keep the wait short: the shot is taken 0.3 seconds after the claim
    // and not 0.8.
    Tap("GiftTab/Button");
    Wait(0.3);
    Inspect("gift-claimed", "GiftSubScreen");
    Visit("GiftSubScreen/BackButton");

    Visit("BottomBar/TeamButton");
    ClosePopups();
    Visit("PromotionButton");
    Visit("PromoteButton");
    Visit("PromoteButton");
    Inspect("team-promoted", "TeamSubScreen");
}

// Three editions times four looks make twelve runs of each test, with names that end like
// "_German" or "_3x4".
INSTANTIATE_TEST_SUITE_P(EditionsAndLooks, ScreensFitTest,
                         testing::Combine(testing::Values(Config::GameType::Tirn, Config::GameType::Talsena,
                                                          Config::GameType::Drovaline),
                                          testing::ValuesIn(kLooks)),
                         [](const auto& test) {
                             return Config::EditionName(std::get<0>(test.param)).toStdString() + "_" +
                                    std::get<1>(test.param).name;
                         });

} // namespace
} // namespace Testing

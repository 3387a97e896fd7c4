/*
 * Checks the popup manager with the whole game running: which of several open popups is shown, how
 * the dim follows it, how popups shown in turn are made one a frame, and what ends such a turn.
 * Further tests cover single popups such as the question, the help texts and the version gate. The
 * last group opens each listed popup in every edition and language for screenshots. Most tests
 * open popups, let time pass for them to appear, and then compare the number open with what can be
 * seen, because popups further down stay open but hidden.
 */
#include "tests/ui/popups/PopupsTest.h"

#include "config/GameConfigSettings.h"
#include "engine/time/GameClock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/RewardsManager.h"
#include "ui/kit/KitAssets.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/shell/popups/frame/DefaultPopup.h"
#include "ui/shell/popups/rewards/MatchResult.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Given as fractions of the area tapped: close to the left edge, where it hits the dim and not the
// popup.
constexpr QPointF kBesideThePopup{0.02, 0.8};

TEST_F(PopupsTest, OnlyTheTopPopupShowsAndTheDimFollowsIt) {
    StartGame();
    // The unclosed tag is there on purpose: the text must show as typed when this popup comes to
    // the top again at the end.
    Popups().CreateErrorPopup("<b>First");
    Popups().CreateSettingsPopup();
    FastForward(1);
    Tap("Settings/Credits");
    FastForward(1);
    // All three count as open, although only the credits on top can be seen.
    EXPECT_EQ(OpenCount(), 3);
    EXPECT_FALSE(Shown("Settings"));
    EXPECT_TRUE(Text("CreditsPopup/body").contains("Our first captains\nThe translators\n"));

    // A tap on the dim must leave the credits open, or the next line would find no button to close
    // them with.
    Tap("PopupDim", kBesideThePopup);
    Tap("CreditsPopup/CloseButton");
    Step();
    EXPECT_TRUE(Shown("Settings"));

    // This notice comes without a dim and takes it away from the settings below for as long as it
    // lasts.
    Popups().ShowCopyInfo();
    Step();
    EXPECT_FALSE(Shown("PopupDim"));
    WaitGone("CopyInfoPopup");
    Step(2);
    EXPECT_TRUE(Shown("PopupDim"));

    FastForward(1);
    Tap("DefaultPopup/CloseButton");
    FastForward(1);
    EXPECT_EQ(Text("Error/Message"), "<b>First");
    // Hides the popups without closing them: the error comes back and still takes its OK.
    Popups().SetActiveForAllPopups(false);
    EXPECT_FALSE(Shown("Error") || Shown("PopupDim"));
    Popups().SetActiveForAllPopups(true);
    Tap("Error/OK");
    Step();
    EXPECT_FALSE(Popups().HasOpenPopups() || Shown("PopupDim"));
}

TEST_F(PopupsTest, PopupsShownInTurnAreMadeAFrameApartAndAppearTogetherInTheirOrder) {
    log.Allow("Info box text height");
    StartGame();
    Popups().PrepareProfileEditPopup();
    FastForward(1);

    std::vector<std::uint64_t> madeIn;
    // Wraps a show so that it notes the frame it runs in. The function is moved into the returned
    // lambda, which runs only after this call has ended.
    const auto noted = [&](std::function<void()> show) {
        return [&madeIn, show = std::move(show)] {
            madeIn.push_back(Engine::GameClock::Frame());
            show();
        };
    };
    Popups().ShowInTurn({noted([] { Popups().CreateErrorPopup("First"); }),
                         noted([] { Popups().CreateProfileEditPopup(); }),
                         noted([] { Popups().CreateInfoBox("Third"); })});
    // The turn counts as open popups from the start, while the number of popups open stays 0 until
    // the last one has been made.
    EXPECT_TRUE(Popups().HasOpenPopups());
    // Nothing may be seen, not even the dim, before all three are made. Five frames are the most
    // it waits, so a turn that gets stuck fails at the check below and doesn't hang.
    for (int frame = 0; frame < 5 && madeIn.size() < 3; ++frame) {
        EXPECT_EQ(OpenCount(), 0);
        EXPECT_FALSE(Shown("Error") || Shown("ProfileEditPopup") || Shown("PopupDim"));
        Step();
    }
    ASSERT_EQ(madeIn.size(), 3U);
    EXPECT_TRUE(madeIn[0] < madeIn[1] && madeIn[1] < madeIn[2]);
    EXPECT_EQ(OpenCount(), 3);

    FastForward(1);
    // The last of the turn lies on top, so closing goes backwards through the list: the info box,
    // the profile editor, the error.
    EXPECT_TRUE(Shown("InfoBox") && Shown("PopupDim"));
    EXPECT_FALSE(Shown("Error") || Shown("ProfileEditPopup"));
    Tap("InfoBox/OK");
    FastForward(1);
    EXPECT_TRUE(Shown("ProfileEditPopup"));
    EXPECT_FALSE(Shown("Error"));
    Popups().CloseAllPopups();
    Step();

    // Closing all drops those still to come; a failing show ends the turn, and those made before it stay open.
    int shown = 0;
    const auto error = [&shown] {
        ++shown;
        Popups().CreateErrorPopup("Made");
    };
    Popups().ShowInTurn({error, error, error});
    // With this step two of the three have been made, and closing all drops the third.
    Step();
    Popups().CloseAllPopups();
    FastForward(1);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(Popups().HasOpenPopups());

    log.Expect("No such popup");
    Popups().ShowInTurn({error, [] { throw std::runtime_error("No such popup"); }, error});
    FastForward(2);
    // The count runs on from the 2 above: one more was made before the throw, and the one after it
    // never ran.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(Text("Error/Message"), "Made");
    EXPECT_TRUE(Shown("Error"));
}

TEST_F(PopupsTest, ATurnCutShortLeavesNoPopupUnseenAndTheNextStillComesAFrameApart) {
    StartGame();
    // Must have no children at the end, so that no popup is left behind in it unseen.
    QQuickItem* ahead = Get("PopupsAhead");
    // Maps each message to the frame it was made in. A size of 6 below means that every show of
    // both turns has run.
    std::map<QString, std::uint64_t> madeIn;
    const auto error = [&madeIn](const QString& message) {
        // The message is copied, because the reference passed in is gone by the time the show
        // runs.
        return [&madeIn, message] {
            madeIn[message] = Engine::GameClock::Frame();
            Popups().CreateErrorPopup(message);
        };
    };

    // A turn that comes while one is under way opens that one at once, and still makes its own one a frame.
    Popups().ShowInTurn({error("A1"), error("A2"), error("A3")});
    Step();
    Popups().ShowInTurn({error("B1"), error("B2"), error("B3")});
    // Checked with no step in between: all of A is open, while nothing of B counts yet. Once B is
    // through, there are six.
    EXPECT_EQ(OpenCount(), 3);
    FastForward(1);
    ASSERT_EQ(madeIn.size(), 6U);
    EXPECT_TRUE(madeIn["B1"] < madeIn["B2"] && madeIn["B2"] < madeIn["B3"]);
    EXPECT_EQ(OpenCount(), 6);
    EXPECT_EQ(Text("Error/Message"), "B3");
    CloseAll();

    // A show that closes all popups ends its turn; what it opens afterwards is shown as ever.
    Popups().ShowInTurn({error("Closed"),
                         [] {
                             Popups().CloseAllPopups();
                             Popups().CreateErrorPopup("After");
                         },
                         error("Dropped")});
    Step();
    FastForward(1);
    // Only "After" is left: "Closed" went with the closing, and "Dropped" was never made.
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_TRUE(Shown("Error"));
    EXPECT_EQ(Text("Error/Message"), "After");
    EXPECT_TRUE(ahead->childItems().isEmpty());
    EXPECT_FALSE(madeIn.contains("Dropped"));
    CloseAll();
    EXPECT_FALSE(Popups().HasOpenPopups());
}

TEST_F(PopupsTest, AQuestionRunsOnlyTheAnswerGiven) {
    StartGame();
    for (const QString answer : {"Yes", "No", "CloseButton"}) {
        // Starts as the third answer, since closing runs neither callback. The value must then
        // still be there at the end.
        QString heard = "CloseButton";
        Popups().QuestionPopup(
            "Really?", [&] { heard = "Yes"; }, [&] { heard = "No"; }, false);
        FastForward(1);
        Tap("DefaultPopup/" + answer);
        Step();
        EXPECT_EQ(heard, answer);
        EXPECT_FALSE(Popups().HasOpenPopups());
    }
}

using PopupsLook = Testing::InEdition<PopupsTest>;

TEST_P(PopupsLook, ALongInfoHintsAtItsRestUntilItIsScrolled) {
    log.Allow("Info box text height");
    StartGame();
    Popups().CreateInfoBox("Short");
    FastForward(1);
    EXPECT_FALSE(Shown("MoreBelow"));

    // Sixty lines are more than the popup can show at once, so the hint appears. Scrolling to the
    // button at the end takes it away.
    Popups().CreateInfoBox(QString("A line of the rules\n").repeated(60));
    FastForward(1);
    EXPECT_TRUE(Shown("MoreBelow"));
    Screenshot("popups-long-info");
    ScrollTo("InfoBox/OK");
    Step();
    EXPECT_FALSE(Shown("MoreBelow"));
}

TEST_F(PopupsTest, TheFramesOwnButtonsCanBeReplaced) {
    StartGame();
    auto* frame =
        Popups().ShowGenericPopup(QUrl("qrc:/qml/Pitchhaven/Popups/messages/MessageContent.qml"), "misc.popups.info");
    // With its own close buttons off, the popup can be left only through what the added button
    // does.
    frame->disableCloseButtons();
    frame->addButton("Done")->OnClick.Subscribe(frame, [] { Popups().CloseAllPopups(); });
    FastForward(1);
    EXPECT_FALSE(Shown("DefaultPopup/CloseButton"));
    EXPECT_EQ(Text("BottomButtons"), "Done");
    // Taps the label inside the button, and the tap must still reach the button.
    Tap("BottomButtons/tmpLabel");
    Step();
    EXPECT_FALSE(Popups().HasOpenPopups());
}

TEST_F(PopupsTest, ATeamThatArrivesAfterItsPopupHasClosedIsDropped) {
    StartGame();
    // Forgets the requests made at the start, so that the count below can only come from this
    // popup.
    Server().ClearCalls();
    Popups().OtherTeamPopup("team-2", true, true);
    // Closed right after opening, before any time has passed in which the team could arrive.
    Popups().CloseAllPopups();
    Engine::Runtime::Current().Step(kFrameSeconds);
    FastForward(1);
    // Makes sure the team was really asked for; otherwise the check after it would hold without
    // any answer to drop.
    EXPECT_GE(Server().RequestCount("GetTeam"), 1);
    EXPECT_FALSE(Popups().HasOpenPopups());
}

TEST_F(PopupsTest, TheHelpShowsTheProfileAndGoesAtATapBesideIt) {
    StartGame();
    // The profile is changed in place, with no request to the server, before the help popups read
    // it.
    const Network::ProfilePtr profile = State().GetUserProfile();
    profile->set_currentexp("0");
    // Too large for a 64-bit integer, so the thousands have to be grouped without passing through
    // one.
    profile->set_nextlevelexp("123456789012345678901");
    // 150 seconds divided by 60 give the 2.5 minutes expected below.
    profile->set_energyrechargespeedinsec(150);

    Popups().CreateLvlHelpPopup();
    FastForward(1);
    EXPECT_EQ(Text("LevelHelperPopup/XP"), "0/123,456,789,012,345,678,901");
    EXPECT_EQ(Text("LevelHelperPopup/NextLevel"), "123,456,789,012,345,678,901");
    Tap("PopupDim", kBesideThePopup);
    // The dim goes with the tap itself, while the popup may take a little longer to close.
    EXPECT_FALSE(Shown("PopupDim"));
    WaitUntil([] { return !Popups().HasOpenPopups(); });

    Popups().CreateEnergyHelpPopup();
    FastForward(1);
    EXPECT_EQ(Text("EnergyHelperPopup/Info"), "Refills every 2.5 min");
    Tap("EnergyHelperPopup/Button");
    WaitShown("ShopScreen");
    WaitUntil([] { return !Popups().HasOpenPopups(); });
}

TEST_F(PopupsTest, TheVersionGateComparesWithTheStoreAndTheMinimum) {
    enum class Gate { None, Closeable, Locked };
    const struct {
        const char* minimal;
        const char* store;
        Gate gate;
    } cases[] = {
        {"1.0.0", "1.0.0", Gate::None},       {"2.0.0", "1.0", Gate::None},  {"1.0", "1.0.0.0", Gate::Closeable},
        {"1.0.0", "1.0.10", Gate::Closeable}, {"soon", "2.0.0", Gate::None}, {"1.1", "1.2", Gate::Locked},
    };
    log.Expect("\"soon\" is not a version");
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.minimal) + " " + each.store);
        // The game is started anew for each row, after the versions have been set, since the gate
        // shows at the start.
        Server().WithWorld([&](Standin::World& world) {
            world.rules.mutable_general()->set_minimalbuildversion(each.minimal);
            world.rules.mutable_general()->set_storebuildversion(each.store);
        });
        StartGame();
        EXPECT_EQ(Shown("UpdatePopup"), each.gate != Gate::None);
        EXPECT_EQ(Shown("UpdatePopup/Close"), each.gate == Gate::Closeable);
    }

    FastForward(1);
    Tap("Mask/Download");
    EXPECT_THAT(Platform::Services::Current().browser.OpenedLinks(),
                ElementsAre(State().GameConfigSettings().PlayStoreUrl));
    // Its own buttons leave the locked popup open; the back key with nowhere to go back to clears every popup.
    Tap("Mask/Download");
    EXPECT_TRUE(Shown("UpdatePopup"));
    Key(Qt::Key_B, "b");
    Step();
    EXPECT_FALSE(Popups().HasOpenPopups());
}

TEST_P(PopupsLook, TheCreditsShowTheirTitleAndNamesFromTheFirstFrame) {
    StartGame();
    Popups().CreateSettingsPopup();
    FastForward(1);
    Tap("Settings/Credits");
    // A single frame, where other tests wait a second, so that a title or names that come late are
    // caught.
    Step();
    EXPECT_TRUE(Shown("CreditsPopup/Title"));
    EXPECT_EQ(Text("CreditsPopup/Title"), "Credits");
    // The ribbon names the popup; the names' own first line is not a second title.
    EXPECT_FALSE(Get<Engine::Label>("CreditsPopup/body/Text")->PlainText().startsWith("Credits"));

    QQuickItem* body = Get("CreditsPopup/body");
    QQuickItem* names = Get("CreditsPopup/body/Text");
    // Gives the names' rectangle in the coordinates of the body, so that it can be compared with
    // the body's bounds and with its own place later.
    const auto where = [&] { return names->mapRectToItem(body, names->boundingRect()); };
    const QRectF first = where();
    EXPECT_TRUE(body->boundingRect().contains(first)) << first.y() << " in " << body->height();
    FastForward(3);
    // Three seconds on, the names still stand where they first appeared, within one pixel.
    EXPECT_NEAR(where().y(), first.y(), 1);
    Screenshot("popups-credits-first-frame");
}

TEST_P(PopupsLook, TheSettingsChangeTheLanguageOfEverythingInThem) {
    StartGame();
    Tap("SettingsButton");
    FastForward(1);
    Tap("Settings/Language");
    FastForward(1);
    Tap("DropdownList/Option1");
    FastForward(1);
    // The settings stay open during the change, so their texts have to be replaced in place.
    EXPECT_EQ(Text("PopupTitle"), "Einstellungen");
    EXPECT_EQ(Text("Settings/PrivacyPolicy"), "Datenschutz");
    Screenshot("popups-settings-German");

    Key(Qt::Key_B, "b");
    Step();
    EXPECT_FALSE(Popups().HasOpenPopups());
}

/// Every popup in each edition, in English, in German with its long words and in Arabic, which reads from the right.
class PopupLookTest : public PopupsTest, public testing::WithParamInterface<std::tuple<Config::GameType, const char*>> {
protected:
    // Sets the edition before the test body starts the game with it.
    PopupLookTest() { edition = std::get<0>(GetParam()); }

    static const char* Language() { return std::get<1>(GetParam()); }
};

TEST_P(PopupLookTest, EveryPopupOpensWithAllItsTerms) {
    using namespace Proto::Reward;
    // Type and metadata are copied into the returned lambda, because it runs only in the loop
    // below, long after the arguments are gone.
    const auto reward = [this](RewardType type, const Metadata& metadata) {
        return [=, this] { State().GetRewardsManager()->DisplayReward(Grant(type, metadata)); };
    };
    // Order and value are the same for all three, so only the type of the gain changes what the
    // popup says.
    const auto passLevel = [&](const char* type) {
        return reward(SP_LEVEL_UP, {{"order", "12"}, {"type", type}, {"value", "20"}});
    };
    // The list is built before the game starts, so each entry only holds how to open its popup.
    // Terms and icons named inside the lambdas are therefore looked up after the language has been
    // set.
    const std::pair<const char*, std::function<void()>> popups[] = {
        {"level", reward(LEVEL_UP, {})},
        {"generic", reward(GENERIC, {})},
        {"commission", reward(GENERIC, {{"text", "purchase commission"}})},
        {"pass-gems", passLevel("SP_HARD_CURRENCY")},
        {"pass-cap", passLevel("SP_ENERGY_CAP")},
        {"pass-recharge", passLevel("SP_ENERGY_RECHARGE")},
        {"victory", reward(AFTER_MATCH, Result("12", "10"))},
        {"defeat", reward(AFTER_MATCH, Result("1", "3"))},
        {"victory-doubled",
         [] {
             // Built directly and not from a reward, with every field given, to show the doubled
             // gains.
             const UI::Popup::MatchResult doubled{.homeTeamName = "Harbor Comets",
                                                  .awayTeamName = "North Owls",
                                                  .homeScore = 4,
                                                  .awayScore = 2,
                                                  .homeRegion = "BRA",
                                                  .awayRegion = "SWE",
                                                  .energy = kEnergy,
                                                  .gems = kGems,
                                                  .bricks = 40,
                                                  .doubled = true,
                                                  .myTeamIsHome = true};
             Popups().CreateMatchResultPopup(doubled, std::nullopt, {});
         }},
        {"season", reward(SEASON, {{"position", "2"}})},
        {"world-cup",
         [] { Popups().CreateSeasonRewardPopup(UI::Term("misc.popups.worldCup.advance"), 250, 40, "", WORLD_CUP); }},
        {"referral", reward(REFERRAL, {})},
        {"error", [] { Popups().CreateErrorPopup(UI::Term("misc.popups.error.adVideo")); }},
        {"info", [] { Popups().CreateInfoBox(UI::Term("misc.popups.lvlHelp.text")); }},
        {"quit", [] { Popups().ShowQuittingPopup(); }},
        {"question", [] { Popups().QuestionPopup(UI::Term("misc.popups.energyRefill.question"), {}, true); }},
        {"refill", [] { Popups().CreateEnergyRefillPopup(UI::KitAssets::icon("energy"), 250, 90, {}); }},
        {"update", [] { Popups().CreateUpdatePopup(true); }},
        {"level-help", [] { Popups().CreateLvlHelpPopup(); }},
        {"energy-help", [] { Popups().CreateEnergyHelpPopup(); }},
        {"referrer-info", [] { Popups().CreateReferrerInfoPopup(); }},
        {"settings", [] { Popups().CreateSettingsPopup(); }},
        {"credits",
         [this] {
             // The credits get six seconds more, so their screenshot is taken later in their run
             // than the first frame tested above.
             Popups().CreateCreditsPopup();
             FastForward(6);
         }},
        {"splash", [] { Popups().ShowTeamPlayersInfo(); }},
        {"copy-info", [] { Popups().ShowCopyInfo(); }},
        {"create-team", [] { Popups().CreateTeamPopup(); }},
        {"other-team", [] { Popups().OtherTeamPopup("team-2", true, false); }},
        {"donate", [] { Popups().CreateDonateTeamCoinsPopup(); }},
        {"profile-edit", [] { Popups().CreateProfileEditPopup(); }},
        {"redeem", [] { Popups().CreateReferralsRewardRedeemPopup(); }},
        {"spin-pool", [] { Popups().PoolDebugPopup(); }},
    };
    log.Allow("Info box text height");
    StartGame();
    // Set in the running game before the first popup is made, so all of them open in this
    // language.
    UI::LocalizationManager::Instance().SetLanguage(Language());
    UI::LocalizationManager::Instance().RenderCurrentlySetLanguage();

    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        open();
        Wait(0.8);
        // Exactly one: the entry has opened its popup and nothing is left from the one before.
        EXPECT_EQ(OpenCount(), 1);
        Screenshot(QString("popups-%1-%2").arg(name, Language()));
        CloseAll();
        // Clears rewards still waiting after the popup has closed, so that none of them opens on
        // top of the next entry.
        DropPendingRewards();
    }
}

IN_EVERY_EDITION_AND_LANGUAGE(PopupLookTest, "English", "German", "Arabic");

IN_EVERY_EDITION(PopupsLook);

} // namespace
} // namespace Testing

/*
 * Plays the tutorial through the user interface, from the consent panel to the registration, and
 * checks hints, texts, totals and requests on the way. The shared fixture holds the taps:
 * StartMatch closes the two opening panels, then PlayAllSteps waits for the hint of a step, hands
 * it to the test's callback and taps on, with shots and level-ups at fixed steps. Because the
 * match runs in this order, a test must call StartMatch before PlayAllSteps. One derived fixture
 * repeats the walk per edition, the other per edition and language; the remaining tests cover
 * single moments on the plain fixture.
 */
#include "engine/widgets/Picture.h"
#include "network/StoredKeys.h"
#include "platform/Services.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/LookSteps.h"
#include "tests/support/NewPlayerSteps.h"
#include "ui/match/floor/InningInfoTab.h"

namespace {

using testing::ElementsAre;

// Steps are numbered from 0, so the last hint is Step39. The journey also expects this many
// analytics events.
constexpr int kSteps = 40;

// Used directly by TEST_F and as the base of the two parameterized fixtures, which is why it takes
// over the constructors of GameTest.
class TutorialTest : public Testing::GameTest {
public:
    using GameTest::GameTest;

    // Ends with the tap on the welcome panel and does not wait for the first hint; PlayAllSteps
    // does that.
    void StartMatch() {
        StartAsNewPlayer();
        Settle();
        LookAt("Gdpr", "tutorial-consent");
        Tap("Gdpr/Button");
        FastForward(1);
        LookAt("WelcomeScreen", "tutorial-welcome");
        Tap("WelcomeScreen/Button");
    }

    /// Takes a screenshot and, in another language than English, checks that no text of `path` is cut off.
    void LookAt(const QString& path, const QString& shot) {
        // An empty language returns before the check for cut-off texts. With "German" the shot
        // "tutorial-consent" is stored as "tutorial-consent-German", so the languages don't
        // overwrite each other's pictures.
        if (language.isEmpty()) {
            Screenshot(shot);
            return;
        }
        Screenshot(shot + "-" + language);
        Testing::ExpectNothingElided(*this, path);
    }

    void Settle() {
        Step(2);
        StepBy(0.4);
    }

    /// Over the real attack button, which must not hear it.
    void TapAnywhere() {
        // The rectangle is in the button's own coordinates, so its centre has to be mapped to the
        // scene before the press.
        const QQuickItem* attack = Get("AttackButton");
        PressAt(attack->mapToScene(attack->boundingRect().center()));
        Release();
    }

    // A failed assertion here leaves just this function. Tests that must stop with it wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void Await(const QString& path) {
        // Gives up after 100 steps of 0.2, which is 20 seconds of game time.
        for (int frame = 0; frame < 100 && !Shown(path); ++frame)
            StepBy(0.2);
        ASSERT_TRUE(Shown(path)) << qPrintable(path);
    }

    // The name in `hints` is both the root of the paths to wait for and the end of the second
    // screenshot's name.
    void TakeShot(const QString& hints) {
        Await(hints + "/WindowPanel");
        Await("Shoot 2");
        Settle();
        LookAt(hints + "/WindowPanel", "tutorial-shot");
        EXPECT_EQ(Text("Shoot minigame/PlayerTab/Text"), "You");
        EXPECT_EQ(SpriteName("Shoot minigame/Ball"), "ball") << "the player shoots: the ball stands beside the player";
        EXPECT_TRUE(SpriteName("Shoot minigame/Glove").startsWith("glove")) << "and the glove beside the keeper";
        Tap("Shoot 2");
        Await(hints + "/ShotDone");
        FastForward(3);
        EXPECT_FALSE(Shown("HelperItems"));
        LookAt(hints + "/ShotDone", "tutorial-" + hints);
        TapAnywhere();
    }

    /// Plays the match by taps, calling `atHint` while the hint of each step waits for its tap.
    void PlayAllSteps(const std::function<void(int step)>& atHint, bool claimLastLevel = true) {
        for (int step = 0; step < kSteps; ++step) {
            Await(QString("Step%1").arg(step));
            Settle();
            // The count is of results already animated: at the hint of step 7 it must be 7, for
            // steps 0 to 6.
            ASSERT_EQ(Played(), step) << "The tap that showed the hint has played it";
            atHint(step);
            TapAnywhere();
            TapAnywhere();
            // The popup has to be closed before the hint of step 15 is awaited. The totals that
            // the journey expects at step 15 already show level 2.
            if (step == 14)
                ClaimLevel("2");
            // Steps 19, 27 and 33 are followed by a shot, and the one after step 27 has its own
            // set of hints.
            if (step == 19 || step == 27 || step == 33)
                TakeShot(step == 27 ? "LostShotHelpers" : "FinalShotHelpers");
        }
        // Passing false leaves the popup open, for the test in which the end panel appears beside
        // it.
        if (claimLastLevel)
            ClaimLevel("3");
    }

    void ClaimLevel(const QString& level) {
        Await("NewLvlPopup");
        FastForward(1);
        EXPECT_EQ(Text("LevelUpLogo/Level"), level);
        LookAt("NewLvlPopup", "tutorial-level-" + level);
        Tap("NewLvlPopup/CloseButton");
    }

    /// Energy, experience, gloves and level.
    static std::vector<int> Totals() {
        // Experience is kept as text in the profile and is converted here. The expected lists in
        // the tests rely on this order of the four numbers.
        const auto profile = State().GetUserProfile();
        return {profile->energy(), std::stoi(profile->currentexp()), profile->gloves(), profile->level()};
    }

    // A source that ends in "ball.png" gives "ball", so the checks depend on neither folder nor
    // extension.
    QString SpriteName(const QString& picture) const {
        return QFileInfo(Get<Engine::Picture>(picture)->Source().path()).baseName();
    }

    int Played() const { return log.Count("Animating results for"); }

    /// The language of the player's profile; empty for English.
    QString language;
};

class TutorialJourney : public TutorialTest, public testing::WithParamInterface<Config::GameType> {
public:
    // GetParam is static in Google Test, so it can be called here although the parameter base is
    // constructed after TutorialTest.
    TutorialJourney() : TutorialTest(GetParam()) {}
};

TEST_P(TutorialJourney, LeadsFromConsentThroughTheMatchAndTheRegistrationIntoTheGame) {
    // The key is the step whose hint is showing, before that step is played. Between the hints of
    // steps 0 and 1, for example, energy falls from 50 to 49 and experience rises from 0 to 10.
    const std::map<int, std::vector<int>> totalsBefore{{0, {50, 0, 0, 1}},   {1, {49, 10, 0, 1}},
                                                       {15, {65, 52, 0, 2}}, {20, {60, 78, 0, 2}},
                                                       {25, {55, 99, 3, 2}}, {30, {60, 115, 3, 2}}};
    StartMatch();
    // Looked up once and read again after the last step, so the tab has to outlive the whole
    // match.
    const auto* floor = Engine::FindOfType<UI::Match::InningInfoTab>();
    EXPECT_FALSE(floor->myTeamIsHome);

    ASSERT_NO_FATAL_FAILURE(PlayAllSteps([&](int step) {
        if (totalsBefore.contains(step)) {
            EXPECT_EQ(Totals(), totalsBefore.at(step)) << step;
        }
        if (step == 0 || step == 6 || step == 25)
            Screenshot(QString("tutorial-step-%1").arg(step));
    }));
    Await("FtueOver");
    FastForward(1);
    Screenshot("tutorial-over");
    EXPECT_THAT(Totals(), ElementsAre(80, 150, 3, 3));
    const int levelGems = State().GetGameSettings().player().levelupreward().hardcurrency();
    // Two level-ups are claimed on the way, to 2 and to 3, and each adds the configured gems to
    // the other 90.
    EXPECT_EQ(State().GetUserProfile()->hardcurrency(), 90 + 2 * levelGems);
    EXPECT_EQ(Text("ScoreText"), "0:1");
    EXPECT_EQ(floor->getRendererFloor()->floor(), 9);
    EXPECT_EQ(floor->getRendererFloor()->homepower(), 1050);
    EXPECT_EQ(floor->getRendererFloor()->awayownerplayers(1).power(), 1816);
    EXPECT_EQ(Platform::Services::Current().analytics.Events().filter("completed_tutorial_step_").size(), kSteps);
    // The whole match is played without asking the server for a spin.
    EXPECT_EQ(Server().RequestCount(Standin::kSpinStream), 0);

    // The end panel goes by itself, too.
    if (GetParam() == Config::GameType::Talsena)
        FastForward(7.5);
    else
        Tap("FtueOver/Button");
    WaitForScene("Registration", 0.2);
    WaitGone("LoadingScreen");
    Type("Username", "Bobby S");
    Screenshot("registration");
    Tap("ContinueButton");
    WaitShown("SelectTeamSubScreen");
    EXPECT_EQ(State().GetPlayerNickName(), "Bobby S");
    EXPECT_TRUE(State().GetUserProfile()->ftuefinished());
    EXPECT_FALSE(Shown("GameHelperItems"));
}

IN_EVERY_EDITION(TutorialJourney);

class TutorialTranslation : public TutorialTest,
                            public testing::WithParamInterface<std::tuple<Config::GameType, const char*>> {
public:
    TutorialTranslation() : TutorialTest(std::get<0>(GetParam())) {}
};

TEST_P(TutorialTranslation, NoTextIsCutOff) {
    // Must be set before StartMatch, whose LookAt calls already read it. The same language then
    // goes into the server's profile and the stored settings.
    language = std::get<1>(GetParam());
    serverOptions.newPlayer = true;
    Server().WithWorld([&](Standin::World& world) { world.me.language = language.toStdString(); });
    Prepare();
    Platform::Prefs().SetString(Network::StoredKeys::kLanguage, language);
    StartMatch();
    ASSERT_NO_FATAL_FAILURE(PlayAllSteps([&](int step) {
        const QString hint = QString("Step%1").arg(step);
        if (step == 0) {
            QStringList names;
            for (const auto* label : Engine::FindAllInChildren<Engine::Label>(Get("InningSubscreen")))
                names << label->PlainText();
            // The expected name is the same in each language, since it comes from the script.
            EXPECT_TRUE(names.contains("You")) << "the player's own place on the field is named as the script names it";
        }
        if (step == 0 || step == 6 || step == 25)
            LookAt(hint, QString("tutorial-step-%1").arg(step));
        else
            Testing::ExpectNothingElided(*this, hint);
    }));
    Await("FtueOver");
    FastForward(1);
    EXPECT_EQ(Text("InningSubscreen/HomeTeamName"), "Their Team") << "the result names the sides as the script does";
    LookAt("FtueOver", "tutorial-over");

    Tap("FtueOver/Button");
    WaitForScene("Registration", 0.2);
    WaitGone("LoadingScreen");
    LookAt("ProfileForm", "tutorial-registration");
}

IN_EVERY_EDITION_AND_LANGUAGE(TutorialTranslation, "German", "Arabic");

TEST_F(TutorialTest, TheEndRunsBesideAnUnclaimedLastLevelUpAndLeavesNothingBehind) {
    StartMatch();
    ASSERT_NO_FATAL_FAILURE(PlayAllSteps([](int) {}, false));
    Await("NewLvlPopup");
    ASSERT_NO_FATAL_FAILURE(Await("FtueOver"));
    // Await looks at intervals of 0.2, so the panel may have appeared up to that much earlier. The
    // tolerance of 0.3 below leaves room for it.
    const double shown = Engine::GameClock::Time();
    EXPECT_TRUE(Shown("NewLvlPopup")) << "the level-up still waits to be claimed";
    FastForward(1);
    Screenshot("tutorial-over-under-level-up");
    EXPECT_EQ(Text("InningSubscreen/HomeTeamName"), "Their Team");
    EXPECT_EQ(Text("InningSubscreen/EnemyTeamName"), "Your Team");
    // The limit of 20 ends the loop if the scene stays, so the test fails below instead of
    // hanging.
    while (IsInScene("Entry") && Engine::GameClock::Time() - shown < 20)
        StepBy(0.1);
    WaitForScene("Registration");
    EXPECT_NEAR(Engine::GameClock::Time() - shown, 8, 0.3) << "the end panel's time ran under the level-up";

    WaitGone("LoadingScreen");
    EXPECT_FALSE(Shown("NewLvlPopup"));
    Type("Username", "Bobby S");
    Tap("ContinueButton");
    WaitShown("SelectTeamSubScreen");
    int gems = 0;
    Server().WithWorld([&](Standin::World& world) { gems = world.account.gems; });
    EXPECT_EQ(State().GetUserProfile()->hardcurrency(), gems) << "the tutorial's gems were never the player's";
}

TEST_F(TutorialTest, TheClockOfTheMatchStartsWithTheMatch) {
    StartAsNewPlayer();
    Settle();
    // A minute spent on the consent must not move the clock: the text checked below allows 01:20
    // to 01:29, and a clock that had run would be a minute away from that.
    FastForward(60);
    Tap("Gdpr/Button");
    FastForward(1);
    const QString clock = Text("TimerText");
    EXPECT_TRUE(clock.startsWith("01:2")) << qPrintable(clock) << ": it ran while the player read the terms";
}

TEST_F(TutorialTest, BackQuitsAtTheConsent) {
    StartAsNewPlayer();
    Key(Qt::Key_B);
    EXPECT_TRUE(Engine::Runtime::Current().IsQuitting());
}

TEST_F(TutorialTest, BackResetsTheTotalsAndKeepsTheStep) {
    StartAsNewPlayer();
    Settle();
    Tap("Gdpr/Button");
    FastForward(1);
    Tap("WelcomeScreen/Button");
    Settle();
    TapAnywhere();
    Await("Step1");
    Key(Qt::Key_B);
    // These are the totals from before step 0, although that step has been played.
    EXPECT_THAT(Totals(), ElementsAre(50, 0, 0, 1));
    PauseAndResume();
    Settle();
    TapAnywhere();
    // The next hint is that of step 2, so the step was kept. The totals count on from the reset
    // values: 50 energy becomes 48, and 0 experience becomes 12.
    Await("Step2");
    EXPECT_THAT(Totals(), ElementsAre(48, 12, 0, 1));
}

} // namespace

#include "engine/widgets/Button.h"
#include "network/StoredKeys.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/MatchSteps.h"
#include "tests/support/NewPlayerSteps.h"
#include "tests/support/TeamSteps.h"
#include "ui/shell/popups/PopupManager.h"

namespace {

using Network::StateManager;
using Proto::Match::MatchMessage;

class OnboardingTest : public Testing::GameTest {
public:
    OnboardingTest() {
        matchOnboarding = true;
        // A static value that an earlier test in the same process may have changed, so it is set
        // back before each test.
        StateManager::bypassRewardCheck = 0;
    }

    // Hands the list straight to the client's listeners without asking the server. All entries get
    // the same old match time, which a test can place before or after the time the player joined.
    void List(const std::vector<std::pair<std::string, Proto::Match::MatchStatus>>& entries) {
        std::vector<MatchMessage> matches;
        for (const auto& [id, status] : entries) {
            MatchMessage& match = matches.emplace_back();
            match.set_matchid(id);
            match.set_status(status);
            match.set_matchtime("2001-01-01T12:00:00Z");
        }
        StateManager::OnMatchesLoaded.Raise(matches, Proto::Match::MATCH_TYPE_DEFAULT);
        Step(3);
    }

    static bool PopupsShow() { return Engine::IsShown(UI::Popup::PopupManager::Instance().Item()); }
    // In scene coordinates, so that a hint and its target can be compared although they have
    // different parents.
    static QPointF CentreOf(const QQuickItem* item) { return item->mapToScene(item->boundingRect().center()); }
};

TEST_F(OnboardingTest, StartsOverUntilAllThreeStepsAreDone) {
    StartGame();
    Tap(WaitForHint(*this, "step1Match"));
    // The first step is stored as soon as it is done, yet the next start begins with the hints
    // again because the other two are still open.
    EXPECT_EQ(Platform::Prefs().GetString(Network::StoredKeys::kStep1Match), "true");
    EXPECT_FALSE(PopupsShow());

    StartGame();
    EXPECT_EQ(StateManager::bypassRewardCheck, 1);
    FollowOnboardingHints(*this);
    EXPECT_TRUE(PopupsShow());
    EXPECT_EQ(Server().Requests<Proto::Match::SpinRequest>(Standin::kSpinStream).at(0).floorid(),
              State().CurrentViewedInning.toStdString());

    // Set back to 0 so that the last check shows that a start after finished onboarding leaves it
    // alone.
    StateManager::bypassRewardCheck = 0;
    StartGame();
    EXPECT_FALSE(Shown("GameHelperItems"));
    EXPECT_TRUE(PopupsShow());
    EXPECT_EQ(StateManager::bypassRewardCheck, 0);
}

TEST_F(OnboardingTest, PointsAtTheFirstMatchThatCanBePlayedAndGivesUpWithoutOne) {
    using namespace Proto::Match;
    StartGame();
    // A year after the match time that List sets, so every match in the list began before the
    // player joined. The hint must pass over the others, the live one included, and point at the
    // last tile.
    State().teamJoinTime = QDateTime::fromString("2002-01-01T12:00:00Z", Qt::ISODate);
    List({{"a", FINISHED}, {"b", LIVE}, {"c", SCHEDULED}, {"d", SCHEDULED}, {"e", SCHEDULED}, {"f", READY}});
    const QPointF pointer = CentreOf(WaitForHint(*this, "step1Match"));
    EXPECT_LT((pointer - CentreOf(All("MatchesSubScreen/MatchTile").last())).manhattanLength(), 2);
    // The y axis points down, so a smaller value means that the hint is above the bottom bar and
    // not hidden behind it.
    EXPECT_LT(pointer.y(), CentreOf(Get("BottomBar")).y());

    log.Expect("Recalculate error, there aren't any active match!");
    List({{"a", FINISHED}, {"c", SCHEDULED}});
    EXPECT_FALSE(Shown("GameHelperItems"));
    EXPECT_TRUE(PopupsShow());
}

TEST_F(OnboardingTest, TheHintsFollowTheirTargetsIntoAWindowOfAnotherShape) {
    const auto followsIntoWindow = [this](const char* hint, const QString& targets, QSize window) {
        SCOPED_TRACE(hint);
        const QPointF before = CentreOf(WaitForHint(*this, hint));
        // Of all possible targets, the one nearest to the hint is taken, and it must lie within 2
        // units. A QPointer turns null if the item is deleted, so a list rebuilt by the resize is
        // reported instead of a dead item being used.
        const QList<QQuickItem*> candidates = All(targets);
        const QPointer target = *std::ranges::min_element(
            candidates, {}, [&](const QQuickItem* each) { return (CentreOf(each) - before).manhattanLength(); });
        ASSERT_LT((CentreOf(target) - before).manhattanLength(), 2);

        ResizeWindow(window.width(), window.height());
        Step(2);
        ASSERT_TRUE(target);
        // If the target stayed where it was, a hint that never moves would pass the next check.
        EXPECT_GT((CentreOf(target) - before).manhattanLength(), 10) << "the target has not moved";
        EXPECT_LT((CentreOf(WaitForHint(*this, hint)) - CentreOf(target)).manhattanLength(), 2);
    };
    StartGame();
    followsIntoWindow("step1Match", "MatchesSubScreen/MatchTile", {420, 980});
    // The second hint comes only after the first has been tapped, and it then starts from the
    // window size that the first check left.
    Tap(WaitForHint(*this, "step1Match"));
    followsIntoWindow("step2Inning", "MatchSubScreen/FloorRow", {600, 800});
}

TEST_F(OnboardingTest, TheSecondHintNeedsItsPageAndARow) {
    StartGame();
    Tap(WaitForHint(*this, "step1Match"));
    auto* pointer = static_cast<Engine::Button*>(WaitForHint(*this, "step2Inning"));

    // The state is shared and constant, so a changed copy replaces it; the event then tells the
    // client to look at it again.
    auto floorless = *State().CurrentMatchState;
    floorless.clear_floors();
    State().CurrentMatchState = std::make_shared<const decltype(floorless)>(floorless);
    StateManager::OnMatchLoaded.Raise();
    EXPECT_FALSE(Shown(pointer));
    // Clicked directly, because a tap could not reach a hidden button. Even so, it must not lead
    // on to the third step.
    pointer->Click();
    EXPECT_FALSE(Shown("step3Spin"));

    Tap("MatchSubScreen/BackButton");
    Testing::OpenLiveMatch(*this);
    WaitForHint(*this, "step2Inning");
    Key(Qt::Key_B);
    EXPECT_FALSE(Shown(pointer));
}

TEST_F(OnboardingTest, TheBackKeyLeavesAHintAndGivesThePlayerThePopupsUntilHeComesBack) {
    using namespace Testing::TeamSteps;
    StartGame();
    Tap(WaitForHint(*this, "step1Match"));
    WaitForHint(*this, "step2Inning");
    EXPECT_FALSE(PopupsShow());
    // Leaving the hint with the back key does not finish onboarding; it only lets the popups
    // through.
    Key(Qt::Key_B);
    Step(2);
    EXPECT_TRUE(PopupsShow());

    TapAndSettle(*this, "TopBar/SettingsButton");
    EXPECT_TRUE(Shown("Settings"));
    Key(Qt::Key_B);
    Step(2);
    // With the hint gone, the back key works on popups again and closes the settings.
    EXPECT_FALSE(UI::Popup::PopupManager::Instance().HasOpenPopups());

    OpenTeamScreen(*this);
    TapAndSettle(*this, "EditButton");
    Type("LevelInput", "5");
    TapAndSettle(*this, "EditView/CloseButton");
    // An ordinary question from another screen must also be able to appear while onboarding is
    // interrupted.
    EXPECT_EQ(Text("Question/message"), "Do you want to save your changes?");
    Screenshot("onboarding-left-question");
    TapAndSettle(*this, "Question/No");
    EXPECT_FALSE(Shown("EditTeam"));

    Tap("BottomBar/HomeButton");
    Testing::OpenLiveMatch(*this);
    // Back in the match, onboarding goes on with the second step instead of the first, and the
    // popups are held back again until the third is done.
    Tap(WaitForHint(*this, "step2Inning"));
    EXPECT_FALSE(PopupsShow());
    Tap(WaitForHint(*this, "step3Spin"));
    EXPECT_TRUE(PopupsShow());
}

} // namespace

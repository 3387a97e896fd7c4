/*
 * Checks how rewards become popups and how these popups are claimed. A test either grants rewards
 * and waits for the poll, or uses Display to hand one straight to the rewards manager; then it
 * taps buttons and compares the texts on screen with the ClaimReward requests the server counted.
 * Popups of one case must be closed, and its calls cleared or its claims accounted for, before the
 * next case can be judged.
 */
#include "tests/ui/popups/PopupsTest.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "network/RewardsManager.h"
#include "tests/support/TeamSteps.h"
#include "ui/shell/ads/AdManager.h"

namespace Testing {
namespace {

using namespace Proto::Reward;
using testing::Contains;
using testing::HasSubstr;

class RewardsTest : public PopupsTest {
protected:
    // The reward goes through Grant first, so it is also pending on the server and a later claim
    // can find it. The second of game time lets the popup enter before the test looks at it.
    void Display(RewardType type, const Metadata& metadata = {}) {
        State().GetRewardsManager()->DisplayReward(Grant(type, metadata));
        FastForward(1);
    }

    // Counts requests and not successes: a claim that the server refuses adds one as well. The
    // count grows until ClearCalls resets it.
    int Claims() { return Server().RequestCount("ClaimReward"); }

    // The own team is team-1 and so at home here: winner HOME means it won the tie, AWAY that it
    // lost.
    static Metadata CupTie(const std::string& position, const std::string& winner) {
        return {{"homeTeamId", "team-1"}, {"awayTeamId", "team-2"}, {"position", position}, {"winner", winner}};
    }
};

// Several rows pin down what happens with odd metadata: a missing level falls back to 25, a value
// of 19.9 is cut to 19 and not rounded, a missing value shows 0, and "cupquarterfinal" is
// understood without underscore or capitals. A cup tie without team ids, or with an unknown
// position, gets the neutral "Thanks" text even though a winner is given.
TEST_F(RewardsTest, EveryTypeGoesFromThePollToItsPopupAndIsClaimed) {
    const struct {
        RewardType type;
        Metadata metadata;
        const char* label;
        // Compared as a substring, so a row needs just the telling part of the label's text.
        // Markup such as "<b>" has to come through literally.
        const char* text;
        const char* button;
    } cases[] = {
        {LEVEL_UP, {{"level", "31"}}, "NewLvlPopup/Level", "31", "NewLvlPopup/CloseButton"},
        {LEVEL_UP, {}, "NewLvlPopup/Level", "25", "NewLvlPopup/CloseButton"},
        {SP_ENERGY_CAP, {{"type", "SP_ENERGY_CAP"}, {"value", "5"}}, "RewardPanel/Units", "+5", "Collect"},
        {SP_ENERGY_RECHARGE, {{"type", "SP_ENERGY_RECHARGE"}, {"value", "9"}}, "RewardPanel/Units", "9%", "Collect"},
        {SP_POWER_VALUE, {{"order", "7"}}, "SeasonPassUpPopup/SubTitle", "level 7!", "Collect"},
        {SP_ENERGY_VALUE, {{"type", "SP_ENERGY_VALUE"}, {"value", "19.9"}}, "RewardPanel/Units", "19", "Collect"},
        {SP_HARD_CURRENCY, {}, "SeasonPassUpPopup/Level", "UNKNOWN", "Collect"},
        {SP_EXP_PERCENTAGE, {{"type", "SP_EXP_PERCENTAGE"}}, "RewardPanel/Units", "0", "Collect"},
        {SP_LEVEL_UP, {{"type", "SP_LEVEL_UP"}, {"value", "1"}}, "RewardPanel/Units", "+1", "Collect"},
        {AFTER_MATCH, Result("3", "1"), "VictoryPopup/Away/Team", "<b>North Owls", "VictoryPopup/ClaimButton"},
        {GENERIC, {}, "GenericText", "Your Reward", "GenericRewardPopup/CloseButton"},
        {GENERIC, {{"text", "<u>Sorry"}}, "GenericText", "<u>Sorry", "GenericRewardPopup/CloseButton"},
        {GENERIC, {{"text", "PURCHASE commission"}}, "PurchaseCommissionPopup/Units", "2", "Collect"},
        {SEASON, {{"position", "3"}}, "Place", " 3rd and earns these rewards:", "SeasonFinishedPopup/Claim"},
        {SEASON, {{"text", "Promoted"}}, "Place", "Promoted", "SeasonFinishedPopup/Claim"},
        {WORLD_CUP, CupTie("CUP_SECOND", "AWAY"), "Place", "2nd", "SeasonFinishedPopup/Claim"},
        {WORLD_CUP, CupTie("cupquarterfinal", "HOME"), "Place", "advances", "SeasonFinishedPopup/Claim"},
        {WORLD_CUP, CupTie("9", "AWAY"), "Place", "is out", "SeasonFinishedPopup/Claim"},
        {WORLD_CUP, CupTie("nowhere", "HOME"), "Place", "Thanks", "SeasonFinishedPopup/Claim"},
        {WORLD_CUP, {{"position", "CUP_FIRST"}, {"winner", "HOME"}}, "Place", "Thanks", "SeasonFinishedPopup/Claim"},
        {LEAGUE_CUP, {{"text", "Ignored"}}, "GenericText", "Your Reward", "GenericRewardPopup/CloseButton"},
        {SUPER_CUP, {}, "GenericRewardPopup/Energy", "+15", "GenericRewardPopup/CloseButton"},
        {REFERRAL, {}, "ReferralsRewardPopup/SubTitle", "friend", "CollectButton"},
    };
    log.Expect("Unknown reward type was detected.");
    StartGame();

    for (const auto& each : cases) {
        SCOPED_TRACE(RewardType_Name(each.type) + ": " + each.text);
        const GameReward reward = Grant(each.type, each.metadata);
        WaitForReward();
        EXPECT_THAT(Text(each.label).toStdString(), HasSubstr(each.text));

        // Without this reset the claims of earlier rows would add up, and waiting for exactly one
        // claim would never end well from the second row on.
        Server().ClearCalls();
        Tap(each.button);
        // Both conditions are needed: the popup has to be gone and the request has to have arrived
        // before its id is read below.
        WaitUntil([&] { return !Popups().HasOpenPopups() && Claims() == 1; });
        EXPECT_EQ(Server().Requests<ClaimRewardRequest>("ClaimReward").at(0).rewardid(), reward.rewardid());
        // A claim may bring further rewards, as the free level of the pass does.
        DropPendingRewards();
    }
    EXPECT_THAT(AnalyticsEvents(), Contains("level_up level=31"));
    EXPECT_THAT(AnalyticsEvents(), Contains("claim_generic_reward gems=2 energy=15"));
}

// The valid reward is granted last, so its popup can appear only if the broken ones ahead of it do
// not stop the processing. Each of the others is broken differently: "high" and "first" are no
// numbers, 1e40 is beyond the range of a float, and 99999999999 is beyond a 32-bit integer.
TEST_F(RewardsTest, MalformedRewardsDoNotBlockThoseBehindThem) {
    StartGame();
    Grant(LEVEL_UP, {{"level", "high"}});
    Grant(SP_ENERGY_CAP, {{"value", "1e40"}});
    Grant(AFTER_MATCH, Result("3", "99999999999"));
    Grant(SEASON, {{"position", "first"}});
    Grant(REWARD_TYPE_DEFAULT);
    Grant(GENERIC);
    log.Expect("is skipped");
    WaitForReward();

    EXPECT_EQ(log.Count("is skipped"), 4);
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_TRUE(Shown("GenericRewardPopup"));
}

// The score is always shown as home:away, but the title depends on which side team-1 is. With
// team-2 at home, 2:1 is a defeat and 0:1 a victory. A draw counts as a defeat, as the 1:1 row
// shows. The colour of the home side follows the same rule: blue for the own team, red for the
// opponent.
TEST_F(RewardsTest, TheResultIsToldFromTheOwnTeamsSide) {
    const struct {
        const char* homeTeamId;
        const char* homeScore;
        const char* title;
        QColor homeColour;
    } cases[] = {
        {"team-1", "2", "Victory!", {49, 125, 207}},
        {"team-2", "2", "Defeat", {205, 52, 49}},
        {"team-2", "0", "Victory!", {205, 52, 49}},
        {"team-1", "1", "Defeat", {49, 125, 207}},
    };
    StartGame();
    for (const auto& each : cases) {
        Metadata result = Result(each.homeScore, "1");
        result["homeTeamId"] = each.homeTeamId;
        Display(AFTER_MATCH, result);
        EXPECT_EQ(Text("VictoryPopup/Won").toLower(), QString(each.title).toLower());
        EXPECT_EQ(Text("VictoryPopup/Score"), QString(each.homeScore) + ":1");
        EXPECT_EQ(Get<Engine::Label>("VictoryPopup/Home/SubText")->Color(), each.homeColour);
        CloseAll();
    }

    // A result without scores gets an invented one, so the numbers cannot be predicted. What must
    // hold is their order: the home score is the greater one exactly when the home team won.
    for (const bool homeWon : {true, false}) {
        Display(AFTER_MATCH, {{"winner", homeWon ? "HOME" : "AWAY"}});
        const QStringList madeUp = Text("VictoryPopup/Score").split(':');
        EXPECT_EQ(madeUp.at(0).toInt() > madeUp.at(1).toInt(), homeWon);
        CloseAll();
    }

    // The flag is good for one match reward: displaying it opens no popup and brings the flag back
    // to 0, so the next match reward would show again.
    Network::StateManager::bypassRewardCheck = 1;
    Display(AFTER_MATCH);
    EXPECT_FALSE(Popups().HasOpenPopups());
    EXPECT_EQ(Network::StateManager::bypassRewardCheck, 0);
}

// A new player is in the Entry scene, where no AdManager exists. The inventory is filled
// nevertheless, so that a lack of videos cannot be the reason why none plays. The tap has to leave
// the popup usable, which the ordinary claim at the end proves.
TEST_F(RewardsTest, TheDoubleButtonOfAVictoryOutsideTheGameSceneOnlySaysWhyNoVideoPlays) {
    StartAsNewPlayer();
    ASSERT_TRUE(IsInScene("Entry"));
    Display(AFTER_MATCH, Result("3", "1"));
    Platform::Services::Current().ads.SimulateInventory(true);
    FastForward(1);
    ASSERT_EQ(Engine::TryFindOfType<UI::Ads::AdManager>(), nullptr);
    log.Expect("No video can double the reward outside the game scene.");
    Tap("DoubleButton");
    FastForward(1);
    EXPECT_FALSE(Shown("RewardedVideo/Video"));
    Tap("VictoryPopup/ClaimButton");
    WaitGone("VictoryPopup");
    EXPECT_EQ(Claims(), 1);
}

using RewardsLook = Testing::InEdition<RewardsTest>;

// Follows a match reward from the loading button through the video to the doubled amounts: energy
// goes from 15 to 30 and gems from 2 to 4. The outcome must survive the doubling, so a defeat
// stays a defeat without confetti or rays.
TEST_P(RewardsLook, AVideoDoublesTheMatchRewardAndCelebratesOnlyAVictory) {
    StartGame();
    auto& ads = Platform::Services::Current().ads;
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "defeat");
        // Has to come before Display, and again in the second pass, because the first pass leaves
        // the inventory filled and the button would skip its loading state.
        ads.SimulateInventory(false);
        Display(AFTER_MATCH, victory ? Result("3", "1") : Result("1", "3"));
        EXPECT_FALSE(Get<Engine::Button>("DoubleButton")->IsInteractable());
        EXPECT_THAT(Text("DoubleButton").toLower().toStdString(), HasSubstr("loading"));
        EXPECT_EQ(Shown("VictoryPopup/Confetti"), victory);

        ads.SimulateInventory(true);
        FastForward(1);
        EXPECT_EQ(Text("DoubleButton").toLower(), "double");
        Tap("DoubleButton");
        WaitUntil([&] { return !Shown("DoubleButton"); });
        FastForward(1);
        // The close button is tapped only if it is there, and the checks below then expect the
        // victory popup to be the one popup left.
        if (Shown("RewardedVideo/CloseButton"))
            Tap("RewardedVideo/CloseButton");

        EXPECT_EQ(OpenCount(), 1);
        EXPECT_EQ(Text("VictoryPopup/Energy"), "30");
        EXPECT_EQ(Text("VictoryPopup/Gems"), "4");
        EXPECT_EQ(Text("VictoryPopup/Won").toLower(), victory ? "victory!" : "defeat");
        for (const char* festivity : {"VictoryPopup/Confetti", "VictoryPopup/Rays"})
            EXPECT_EQ(Shown(festivity), victory) << festivity;
        Screenshot(victory ? "popups-victory-doubled" : "popups-defeat-doubled");
        Tap("VictoryPopup/ClaimButton");
        WaitGone("VictoryPopup");
        // Once doubled, the reward is already settled, so the claim button merely closes the
        // popup. The empty pending list at the end of the test confirms that nothing is left
        // unclaimed on the server.
        EXPECT_EQ(Claims(), 0);
        FastForward(5);
    }
    EXPECT_TRUE(Server().WithWorld([](Standin::World& world) { return world.account.pendingRewards.empty(); }));
}

TEST_P(RewardsLook, AStandingOfAPlayerWithoutATeamShowsNoFlagAndNoName) {
    Testing::TeamSteps::BeTeamless(*this);
    StartGame();
    Display(SEASON, {{"position", "1"}});
    EXPECT_TRUE(Shown("SeasonFinishedPopup/Place"));
    EXPECT_FALSE(Shown("SeasonFinishedPopup/Flag"));
    EXPECT_EQ(Get<Engine::Label>("SeasonFinishedPopup/Team")->Text(), "");
    Screenshot("popups-season-without-team");
    CloseAll();

    // A type that this popup does not support is refused with an exception. The step and the check
    // after it make sure that no half-built popup stays behind.
    EXPECT_THROW(Popups().CreateSeasonRewardPopup("", kEnergy, kGems, "", LEAGUE_CUP), std::invalid_argument);
    Step();
    EXPECT_FALSE(Popups().HasOpenPopups());
}

// The first claim fails and the popup must stay, so that the second tap can try again; hence two
// requests for one reward. A claim for an unknown reward is refused too, but there a retry is
// pointless and the popup closes after the third request.
TEST_F(RewardsTest, TheReferralRewardStaysUntilItsClaimSucceedsOrItsRewardIsGone) {
    StartGame();
    Server().Fail("ClaimReward", Standin::Code::Unavailable);
    log.Expect("Scripted failure");
    Display(REFERRAL);
    Tap("CollectButton");
    FastForward(1);
    Tap("CollectButton");
    WaitGone("ReferralsRewardPopup");
    EXPECT_EQ(Claims(), 2);

    // One that the server no longer holds can never be claimed, so the popup does not stay for it.
    log.Expect("There is no such reward");
    Proto::Reward::GameReward gone = Grant(REFERRAL, {});
    // Changes the id in the test's own copy. The server keeps the reward under the id it gave out
    // and therefore does not know this one.
    gone.set_rewardid("reward-gone");
    State().GetRewardsManager()->DisplayReward(gone);
    FastForward(1);
    Tap("CollectButton");
    WaitGone("ReferralsRewardPopup");
    EXPECT_EQ(Claims(), 3);
}

// A popup built with a callback runs it on closing and sends no ClaimReward. The exception ends up
// in the log, and the popup has to close in spite of it.
TEST_F(RewardsTest, ACallbackTakesThePlaceOfTheClaimAndMayThrow) {
    StartGame();
    log.Expect("out of script");
    Popups().CreateNewLvlPopup(2, 0, 5, "", [] { throw std::runtime_error("out of script"); });
    FastForward(1);
    EXPECT_FALSE(Shown("NewLvlPopup/Gems"));
    Tap("NewLvlPopup/CloseButton");
    WaitGone("NewLvlPopup");
    EXPECT_EQ(Claims(), 0);
}

IN_EVERY_EDITION(RewardsLook);

} // namespace
} // namespace Testing

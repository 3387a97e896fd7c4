/*
 * Checks which bets the game offers, how the bet button walks through them and what a spin then
 * costs. The table is tested on its own first; the journeys after it set the energy or a free live
 * spin on the server, enter the floor and compare the bet controls with the requests that were
 * sent. The last tests follow auto-spin, with its sleep setting and its snow, until something
 * stops it.
 */
#include "platform/Services.h"
#include "tests/journeys/spin/SpinTest.h"
#include "ui/match/spin/BetControls.h"
#include "ui/match/spin/bets/BetTable.h"
#include "ui/shell/loading/SceneLoader.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using UI::Match::BetControls;
namespace BetTable = UI::Match::BetTable;

TEST(BetTableTest, OffersBetsByEnergyAndFreeSpin) {
    // A free spin leaves just the bets above its value: 450 energy with a free 4 gives 5, 10 and
    // 25. The list is empty when the next higher bet needs more energy, as with 10 at 199, or when
    // none is higher, as with 251.
    const struct {
        int energy;
        std::optional<int> freeSpinValue;
        std::vector<int> bets;
    } cases[] = {
        {0, {}, {1, 2, 3}},     {84, {}, {1, 2, 3}},
        {85, {}, {1, 2, 3, 5}}, {5000, {}, {1, 2, 3, 5, 10, 25, 50, 100, 250}},
        {450, 4, {5, 10, 25}},  {199, 10, {}},
        {5000, 251, {}},        {-1, {}, {}},
    };
    for (const auto& [energy, freeSpinValue, bets] : cases)
        EXPECT_EQ(BetTable::Allowed(energy, freeSpinValue), bets) << energy;
    // 7 is 2 away from 5 and 3 away from 10. 4 lies midway between 3 and 5, and the smaller bet
    // wins. The two extremes would overflow a plain int subtraction.
    for (const auto& [value, bet] : {std::pair{7, 5}, {4, 3}, {INT_MAX, 250}, {INT_MIN, 1}})
        EXPECT_EQ(BetTable::Nearest(value), bet) << value;
}

class BetsTest : public SpinTest {
protected:
    using SpinTest::SpinTest;

    // Looks the controls up on each call, because loading the scene again replaces them; a kept
    // reference would dangle.
    static BetControls& Controls() { return *Engine::FindOfType<BetControls>(); }
    // Changes the server's side alone. The client learns of it by fetching the profile or by
    // entering the floor afterwards.
    void SetEnergy(int energy) {
        Server().WithWorld([energy](Standin::World& world) { world.account.energy = energy; });
    }
};

TEST_F(BetsTest, TheBetButtonCyclesAndACardSpinsForThatBet) {
    EnterFloor();
    std::vector<int> bets{Controls().CurrentBetSize()};
    for (int tap = 0; tap < 3; ++tap) {
        Tap("RightButton");
        bets.push_back(Controls().CurrentBetSize());
    }
    // 85 energy allows bets up to 5, so the tap after 5 wraps round to 1.
    EXPECT_THAT(bets, ElementsAre(3, 5, 1, 2));
    EXPECT_TRUE(Text("RightButton/BetText").startsWith("x 2"));

    Server().Script(Standin::kSpinStream, Reply("Cone_Bag_Gift"));
    Tap("Cards/Card3");
    Wait(0.5);
    Tap("AttackButton");
    Finish();

    const auto requests = Server().Requests<Proto::Match::SpinRequest>(Standin::kSpinStream);
    ASSERT_EQ(requests.size(), 1u) << "a tap during the reveal is ignored";
    EXPECT_EQ(requests[0].energy(), 2);
    EXPECT_EQ(State().GetUserProfile()->energy(), 83);
}

TEST_F(BetsTest, AFreeLiveSpinStartsAtItsValueAndCostsNothing) {
    SetFreeLiveSpin(4);
    EnterFloor();
    // The free value 4 is no bet itself, so the nearest one, 3, stands in for it.
    EXPECT_EQ(Controls().CurrentBetSize(), 3);
    EXPECT_TRUE(Shown("RightButton/FreeSpin"));
    EXPECT_FALSE(Shown("RightButton/BetText"));
    EXPECT_EQ(Text("LiveSpinFreeRibbon"), "Live spins up to x4 are free!");

    Spin(Reply("Cone_Bag_Gift"));
    Finish();
    EXPECT_EQ(State().GetUserProfile()->energy(), 85);

    SetEnergy(200);
    State().FetchUserAsync();
    Step(5);
    Tap("RightButton");
    EXPECT_TRUE(Text("RightButton/BetText").startsWith("x 5"));
    EXPECT_FALSE(Shown("RightButton/FreeSpin"));
}

TEST_F(BetsTest, AFreeLiveSpinThatLeavesFewBetsStillGivesAStartBet) {
    SetFreeLiveSpin(9);
    EnterFloor();
    // With 450 energy there are bets above 9, and the start bet is 25. With 20 there are none, and
    // the bet falls back to 10, the nearest to the free value.
    for (const auto& [energy, bet] : {std::pair{450, 25}, {20, 10}}) {
        SetEnergy(energy);
        bool fetched = false;
        State().FetchUserAsync([&] { fetched = true; });
        WaitUntil([&] { return fetched; });
        // The pointer turns null once the old controls are destroyed. Without that wait, the
        // lookup could still find them and read the bet from before the reload.
        const QPointer<BetControls> before = &Controls();
        UI::SceneLoader::Instance().LoadGameScene();
        WaitUntil([&] { return before.isNull(); });
        EXPECT_EQ(Controls().CurrentBetSize(), bet) << energy;
    }
}

TEST_F(BetsTest, AProfileReplyThatIsOvertakenLeavesTheNewerBetsStanding) {
    SetFreeLiveSpin(9);
    EnterFloor();
    SetEnergy(450);
    // The older reply is built while the energy is 450 and then held. The newer one, with 20,
    // arrives first, and releasing the older one afterwards must change nothing.
    Server().HoldNextReply("GetMyProfile");
    const int asked = Server().RequestCount("GetMyProfile");
    bool olderDone = false;
    State().FetchUserAsync([&] { olderDone = true; });
    // Once the request is on record, the world has been read for its reply.
    WaitUntil([&] { return Server().RequestCount("GetMyProfile") > asked; });

    SetEnergy(20);
    bool newerDone = false;
    State().FetchUserAsync([&] { newerDone = true; });
    WaitUntil([&] { return newerDone; });
    ASSERT_FALSE(olderDone) << "the older reply has not been held back";
    Server().Heal("GetMyProfile");
    WaitUntil([&] { return olderDone; });

    EXPECT_EQ(State().GetUserProfile()->energy(), 20);
    const QPointer<BetControls> before = &Controls();
    UI::SceneLoader::Instance().LoadGameScene();
    WaitUntil([&] { return before.isNull(); });
    // A bet of 25 here would mean that the overtaken reply with 450 energy had won.
    EXPECT_EQ(Controls().CurrentBetSize(), 10);
}

TEST_F(BetsTest, TheBetButtonLeadsBackToTheFreeBetWhenTheEnergyHasRunOut) {
    SetFreeLiveSpin(5);
    SetEnergy(200);
    EnterFloor();
    // 200 energy is enough for 10. With 100 or 0 left it is not, so the next tap returns to the
    // free 5. The energy is given back so that the second round starts alike.
    for (const int spent : {100, 200}) {
        Tap("RightButton");
        ASSERT_EQ(Controls().CurrentBetSize(), 10);
        State().ModifyLocalEnergy(-spent);
        Tap("RightButton");
        EXPECT_EQ(Controls().CurrentBetSize(), 5) << spent;
        EXPECT_TRUE(Shown("RightButton/FreeSpin"));
        State().ModifyLocalEnergy(spent);
    }
}

TEST_F(BetsTest, ASpinWithoutEnoughEnergyIsRefusedAndSpinningGoesOn) {
    SetEnergy(2);
    EnterFloor();
    QObject listener;
    int refusals = 0;
    Network::StateManager::OnEnergyPopup.Subscribe(&listener, [&] { ++refusals; });
    // The table offers 3 even to a player with 2 energy, so the refusal has to come when the spin
    // is asked for.
    Tap("AttackButton");
    Step(3);
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(SpinsSent(), 0);

    State().ModifyLocalEnergy(1);
    Server().Script(Standin::kSpinStream, Reply("Cone_Bag_Gift"));
    BetControls::OnAttack.Raise();
    Finish();
}

TEST_F(BetsTest, AutoSpinRunsUntilATapOrAnotherPage) {
    EnterFloor();
    // Ten replies are more than the test uses, so the counts below show that auto-spin was stopped
    // and did not just run out of replies.
    Server().Script(Standin::kSpinStream, Reply("Cone_Bag_Gift"), 10);
    const auto& device = Platform::Services::Current().device;

    HoldAttackButton();
    Finish();
    Finish();
    EXPECT_THAT(Texts("AttackButton"), ElementsAre("Playing", "Tap to stop"));
    EXPECT_EQ(device.CurrentSleepTimeout(), Platform::SleepTimeout::NeverSleep);
    Tap("AttackButton");
    FastForward(5);
    // Two spins have finished and the third was under way at the tap; it is played out, but no
    // fourth follows.
    EXPECT_EQ(SpinsSent(), 3);
    EXPECT_THAT(Texts("AttackButton"), ElementsAre("Play", "Hold for auto"));
    EXPECT_EQ(device.CurrentSleepTimeout(), Platform::SleepTimeout::SystemSetting);

    Controls().RemoteAutoAttackOn();
    Wait(0.5);
    Tap("AttackButton");
    FastForward(5);
    EXPECT_EQ(SpinsSent(), 4) << "the first tap stops auto-spin that a popup has resumed";

    HoldAttackButton();
    Tap("GiftButton");
    FastForward(5);
    EXPECT_EQ(SpinsSent(), 5);
    EXPECT_TRUE(Shown("GiftSubScreen"));
}

class IceBetsTest : public BetsTest {
protected:
    IceBetsTest() : BetsTest(Config::GameType::Drovaline) {}
};

TEST_F(IceBetsTest, SnowFallsOnceForAsLongAsAutoSpinRuns) {
    EnterFloor();
    Server().Script(Standin::kSpinStream, Reply("Cone_Bag_Gift"), 20);
    const auto snowfalls = [this] { return Get("SnowHolder")->childItems().size(); };

    HoldAttackButton();
    // Holding again while auto-spin runs must not add a second snowfall to the first.
    HoldAttackButton();
    EXPECT_EQ(snowfalls(), 2);

    Tap("AttackButton");
    // Restarts before the thaw of the first run has ended; the six seconds that follow give its
    // late end time to do harm.
    HoldAttackButton();
    FastForward(6);
    EXPECT_TRUE(Shown("SnowFreeze")) << "the earlier thaw must not hide the new frost";
    EXPECT_EQ(snowfalls(), 2);

    Tap("AttackButton");
    FastForward(6);
    EXPECT_FALSE(Get("SnowFreeze")->isVisible());
    EXPECT_EQ(snowfalls(), 0);
}

} // namespace
} // namespace Testing

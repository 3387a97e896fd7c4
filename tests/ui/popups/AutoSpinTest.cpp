/*
 * Checks that automatic spinning rests while a reward popup is open and starts again when it
 * closes, even though the server refuses the claim. The claim's failure is taken from the log,
 * since the popup closes all the same.
 */
#include "tests/journeys/floor/FloorTest.h"
#include "ui/match/spin/BetControls.h"
#include "ui/shell/popups/PopupManager.h"

namespace Testing {
namespace {

using UI::Match::BetControls;
using RewardAutoSpinTest = FloorTest;

TEST_F(RewardAutoSpinTest, RestsUnderARewardAndResumesOnceEvenWhenTheClaimFails) {
    TakeTheFloor();
    OpenFloor();
    auto* bets = Engine::FindOfType<BetControls>();
    bets->RemoteAutoAttackOn();
    UI::Popup::PopupManager::Instance().CreateNewLvlPopup(25, 10, 30, "reward-1");
    Pass(1);
    EXPECT_FALSE(bets->IsAutoAttackOn());

    const QObject listener;
    int spinsAsked = 0;
    // Subscribed only after spinning has stopped, so it counts nothing but the spins asked for on
    // resuming.
    BetControls::OnAttack.Subscribe(&listener, [&] { ++spinsAsked; });
    Server().Fail("ClaimReward", Standin::Code::Unavailable);
    log.Expect("Scripted failure");
    Tap("NewLvlPopup/CloseButton");
    WaitUntil([&] { return log.Count("Scripted failure") > 0; });
    EXPECT_FALSE(Shown("NewLvlPopup"));
    EXPECT_TRUE(bets->IsAutoAttackOn());
    EXPECT_EQ(spinsAsked, 1);
}

} // namespace
} // namespace Testing

/*
 * Checks the popup that a spin without energy brings up: what it offers, how its purchases change
 * the wallet, and how its refill drives the auto spin. StartWithoutEnergy must come first, since
 * it empties the account before launch and ends on an open floor, where TryToSpin finds the attack
 * button. Purchases are measured against a wallet snapshot taken before them.
 */
#include "engine/widgets/Picture.h"
#include "tests/journeys/shop/ShopTest.h"
#include "tests/support/LookSteps.h"
#include "tests/support/MatchSteps.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/match/spin/BetControls.h"
#include "ui/meta/seasonpass/HeaderRemote.h"

namespace Testing {
namespace {

class LowEnergy : public ShopTest {
protected:
    using ShopTest::ShopTest;

    // The season pass flag is static and would carry over from an earlier test in the same
    // process, so it is reset here. The energy is set before StartGame, so the client starts with
    // none.
    void StartWithoutEnergy() {
        UI::Meta::HeaderRemote::SeasonPassPurchased = false;
        Server().WithWorld([](Standin::World& world) { world.account.energy = 0; });
        log.Allow("My team is home");
        SkipMatchOnboarding(*this);
        StartGame();
        OpenLiveFloor(*this);
    }

    // A failed ASSERT returns from this helper, not from the test that called it.
    void TryToSpin() {
        Tap("AttackButton");
        Wait(0.4);
        ASSERT_TRUE(Shown("LowEnergyPopup"));
    }
};

class LowEnergyInEdition : public LowEnergy, public testing::WithParamInterface<Config::GameType> {
protected:
    LowEnergyInEdition() : LowEnergy(GetParam()) {}
};

TEST_P(LowEnergyInEdition, SellsAPackAndTheSeasonPass) {
    StartWithoutEnergy();
    const Wallet start = OnServer();
    TryToSpin();
    Screenshot("low-energy");
    EXPECT_EQ(Get("popupbody")->height(), 1800);
    EXPECT_EQ(Text("SeasonPassOffer/BuyButton"), "9.99 EUR");

    Pay("SeasonPassOffer/BuyButton");
    EXPECT_FALSE(Shown("LowEnergyPopup"));
    EXPECT_TRUE(Server().WithWorld([](Standin::World& world) { return world.account.ownsSeasonPass; }));

    TryToSpin();
    Screenshot("low-energy-with-pass");
    // Without the season pass offer the popup is 400 lower than the 1800 above.
    EXPECT_EQ(Get("popupbody")->height(), 1400);
    EXPECT_FALSE(Shown("SeasonPassOffer"));

    Tap("popupbody/Tab85");
    EXPECT_EQ(Get<Engine::Picture>("EnergyRefill/Picture")->Source().fileName(), "energy-4.svg");
    Tap("EnergyRefill/Purchase");
    EXPECT_FALSE(Shown("LowEnergyPopup"));
    FinishEffect();
    // The purchase gave 1000 energy for 600 gems; the season pass, paid in money, leaves the
    // wallet alone.
    ExpectWallet(start + Wallet{1000, -600});
}

IN_EVERY_EDITION(LowEnergyInEdition);

// The steps lie at the prices: 99 gems still get the 50 pack and 100 get the 140 one, while 599
// stay just short of the 1000 pack, which costs 600. With no gems the 50 pack is still offered.
// The last pack is removed from the rules, so 9000 gems end at the 1000 pack.
TEST_F(LowEnergy, OffersTheDearestPackThatThePresentGemsReach) {
    EditShop([](auto& shop) { shop.mutable_energypacks()->RemoveLast(); });
    StartWithoutEnergy();

    for (const auto& [presentGems, energy] :
         {std::pair{0, "50"}, {99, "50"}, {100, "140"}, {599, "380"}, {9000, "1000"}}) {
        // A plain copy for the lambdas below, as a structured binding cannot be captured before
        // C++20.
        const int gems = presentGems;
        Server().WithWorld([gems](Standin::World& world) { world.account.gems = gems; });
        // The new balance is set on the server, so the popup may open only after the client's
        // profile has it.
        State().FetchUserAsync();
        WaitUntil([gems] { return State().GetUserProfile()->hardcurrency() == gems; });
        TryToSpin();
        EXPECT_EQ(Text("popupbody/Tab85/Header"), energy) << gems;
        // Odd amounts (99 and 599) leave by the close button and even ones by the later button, so
        // one loop covers both ways out.
        Tap(gems % 2 ? "LowEnergyPopup/CloseButton" : "LowEnergyPopup/LaterButton");
        EXPECT_FALSE(Shown("LowEnergyPopup"));
    }
}

TEST_F(LowEnergy, TheQuickOfferIsAVideoThatCountsWithTheShops) {
    StartWithoutEnergy();
    const Wallet start = OnServer();
    TryToSpin();

    EXPECT_EQ(Text("Tab10/Header"), "15");
    WatchVideo("Tab10");
    FinishEffect();
    ExpectWallet(start + Wallet{15, 0});

    Tap("LowEnergyPopup/CloseButton");
    OpenShop();
    // The shop starts at three videos, so the one watched in the popup leaves two there.
    EXPECT_EQ(Text("EnergyVideo/Counter"), "2");
}

TEST_P(LowEnergyInEdition, ThePopupAndTheShopFitInEveryLanguage) {
    StartWithoutEnergy();
    ResizeWindow(540, 1170);
    auto& localization = *State().GetLocalizationManager();
    for (const QString language : {"German", "Arabic"}) {
        localization.SetLanguage(language);
        // Texts already on screen are drawn again in the new language, and the steps after it give
        // the layout time to settle before its fit is checked.
        localization.RenderCurrentlySetLanguage();
        Step(3);
        TryToSpin();
        Screenshot("low-energy-" + language);
        Testing::ExpectNothingElided(*this, "LowEnergyPopup");
        Tap("LowEnergyPopup/CloseButton");

        OpenShop();
        // Text other than the English title shows that the language has really changed.
        EXPECT_NE(Text("EnergyTab/Title"), "Energy");
        Screenshot("shop-offers-" + language);
        Testing::ExpectNothingElided(*this, "ShopSubScreen");
        Tap("BottomBar/HomeButton");
        // The home button may lead to a place without the attack button, which the next language's
        // TryToSpin needs.
        if (!Shown("AttackButton"))
            OpenLiveFloor(*this);
    }
}

TEST_F(LowEnergy, TheRefillStartsAnAutoSpinThatTheAttackButtonStops) {
    StartWithoutEnergy();
    const Wallet start = OnServer();
    const auto* controls = Engine::FindOfType<UI::Match::BetControls>();
    const auto spinsSent = [this] { return Server().Requests<Proto::Match::SpinRequest>(Standin::kSpinStream).size(); };
    // One scripted result for each of the two spins that are let through.
    Server().ScriptSpin("Cone_Bag_Gift");
    Server().ScriptSpin("Cone_Bag_Gift");
    TryToSpin();

    Tap("LowEnergyPopup/RefillButton");
    EXPECT_FALSE(Shown("LowEnergyPopup"));
    EXPECT_EQ(Text("AttackButton"), "Playing");
    WaitUntil([&] { return spinsSent() == 2; }, 4);
    EXPECT_EQ(Server().Requests<Proto::Shop::PurchaseEnergyRequest>("PurchaseEnergy").at(0).productid(),
              "Energy.Pack.NoEnergyPopUp");

    Tap("AttackButton");
    EXPECT_FALSE(controls->IsAutoAttackOn());
    FastForward(5);
    EXPECT_EQ(spinsSent(), 2u);
    // The refill gives 50 energy for 40 gems, and two spins take their bets from it. At a bet of
    // 5, for example, 50 - 2 * 5 leaves 40 energy.
    ExpectWallet(start + Wallet{50 - 2 * controls->CurrentBetSize(), -40});
}

TEST_F(LowEnergy, NoAutoSpinOutlastsAFailedRefillAndThePopupLeavesWithTheFloor) {
    StartWithoutEnergy();
    log.Expect("PurchaseEnergyPackFromPopup error");
    Server().Fail("PurchaseEnergy", Standin::Code::Unavailable);
    TryToSpin();
    Tap("LowEnergyPopup/RefillButton");
    Wait(0.5);
    // A refill that failed brought no energy, so the auto spin it was to start must be off.
    EXPECT_FALSE(Engine::FindOfType<UI::Match::BetControls>()->IsAutoAttackOn());
    Tap("PopupLayer/CloseButton");
    Step();

    TryToSpin();
    // Leaves the floor with the popup still open; the popup must close along with it.
    Key(Qt::Key_B);
    WaitGone("InningSubScreen");
    EXPECT_FALSE(Shown("LowEnergyPopup"));
}

} // namespace
} // namespace Testing

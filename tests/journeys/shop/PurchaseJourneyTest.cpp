/*
 * Buys packs and bundles while the server confirms early, late, with an error or not at all, and
 * checks that goods are credited once and no more. OnTopBar reads what the client displays, which
 * may run ahead of the confirmation from the middle of a burst, while ExpectWallet checks the
 * balance after FinishEffect. PendingPurchase turns false once a confirmation has been dealt with,
 * whatever its outcome, so the tests wait for it before judging the result. Other cases take away
 * the store, single packs or the whole shop from the rules before the client starts.
 */
#include "engine/widgets/Button.h"
#include "tests/journeys/shop/ShopTest.h"
#include "ui/meta/shop/effects/ShopEffect.h"

namespace Testing {
namespace {

using Network::MyIAPManager;
using testing::Contains;

class ShopInEdition : public ShopTest, public testing::WithParamInterface<Config::GameType> {
protected:
    ShopInEdition() : ShopTest(GetParam()) {}

    void Photograph(const QString& prefix) {
        Screenshot(prefix + "-offers");
        // Each section is scrolled to the item named here before its picture is taken.
        for (const auto& [name, last] :
             {std::pair{"-daily", "TabBottom"}, {"-energy", "Tab3500"}, {"-gems", "GemsVideo"}}) {
            ScrollTo(last);
            Screenshot(prefix + name);
        }
    }
};

TEST_P(ShopInEdition, SellsEnergyForGemsAndGemsForMoney) {
    StartGame();
    const Wallet start = OnServer();
    OpenShop();
    Photograph("shop");

    Choose("EnergyTab/Tab300");
    EXPECT_EQ(Text("EnergyRefill/Value"), "+140");
    Wait(0.4);
    Screenshot("shop-refill");
    Tap("EnergyRefill/Purchase");
    // Still within the burst, so the picture shows it in motion.
    Wait(0.7);
    Screenshot("shop-effect");
    FinishEffect();
    ExpectWallet(start + Wallet{140, -100});
    EXPECT_THAT(Services().analytics.Events(), Contains("energy_pack_purchase energy_pack=Energy_shop_pack2"));

    EXPECT_EQ(Text("GemsTab/Tab110/Button"), "9.99 EUR");
    Pay("GemsTab/Tab110");
    FinishEffect();
    // The gems count from the start of the test: 100 spent on energy and 550 bought make 450.
    ExpectWallet(start + Wallet{140, 450});
}

IN_EVERY_EDITION(ShopInEdition);

using ShopPurchases = ShopTest;

TEST_F(ShopPurchases, ALateConfirmationIsPreviewedHalfwayAndAnEarlyOneIsNotAddedTwice) {
    // Goods are energy, then gems. The two bundle rows differ because buying the first bundle puts
    // the next one on the same card.
    const struct {
        const char* offer;
        Wallet goods;
        bool late;
    } purchases[] = {{"Tab50", {0, 250}, true},
                     {"Tab50", {0, 250}, false},
                     {"StarterBundleOffer", {200, 150}, true},
                     {"StarterBundleOffer", {600, 500}, false}};
    StartGame();
    OpenShop();

    for (const auto& [offer, goods, late] : purchases) {
        SCOPED_TRACE(testing::Message() << offer << (late ? ", late" : ", early"));
        const Wallet before = OnServer();
        if (late)
            Server().NeverAnswer("PurchaseIap");
        Pay(offer);
        if (late) {
            // A burst reaches its middle after about 1.5 seconds. At 1.3 the top bar must still
            // show the old amounts, and one second later the goods, although the server has not
            // confirmed them.
            StepBy(1.3);
            EXPECT_EQ(OnTopBar(), before);
            FastForward(1);
            EXPECT_EQ(OnTopBar(), before + goods);
            Server().Heal("PurchaseIap");
            WaitUntil([] { return !MyIAPManager::PendingPurchase(); });
        }
        FinishEffect();
        // The confirmation must replace the preview, not add to it: a late Tab50 ends at 250 gems
        // more, not 500.
        ExpectWallet(before + goods);
    }
}

TEST_F(ShopPurchases, AFailedConfirmationShowsNoGoodsAndIsCreditedOnceAfterTheNextStart) {
    log.Expect("IAPPurchaseConfirm error");
    const struct {
        const char* offer;
        Wallet goods;
        bool late;
    } purchases[] = {{"Tab50", {0, 250}, false},
                     {"StarterBundleOffer", {200, 150}, true},
                     {"StarterBundleOffer", {600, 500}, false}};
    StartGame();
    const Wallet start = OnServer();
    OpenShop();

    Wallet owed;
    for (const auto& [offer, goods, late] : purchases) {
        SCOPED_TRACE(testing::Message() << offer << (late ? ", late" : ", early"));
        // In the late case the goods are previewed first and must be taken back when the failure
        // arrives. In the early case the failure is set before paying, so it is there before the
        // burst's middle.
        if (late) {
            Server().NeverAnswer("PurchaseIap");
            Pay(offer);
            FastForward(2);
            // Compared with the start, because the failed purchases before this one left nothing
            // in the wallet.
            EXPECT_EQ(OnTopBar(), start + goods) << "shown halfway";
            Server().Fail("PurchaseIap", Standin::Code::Unavailable);
        } else {
            Server().Fail("PurchaseIap", Standin::Code::Unavailable);
            Pay(offer);
        }
        WaitUntil([] { return !MyIAPManager::PendingPurchase(); });
        FinishEffect();
        ExpectWallet(start);
        // Adds up what the player paid for without receiving it: 800 energy and 900 gems after the
        // three rows.
        owed = owed + goods;
    }

    // A gem burst with no purchase behind it must not bring the goods still owed onto the display.
    Engine::FindOfType<UI::Meta::ShopEffect>()->AnimateShopGem();
    FinishEffect();
    ExpectWallet(start);

    // The first start credits the owed goods, and the second proves that they are not credited
    // again.
    for (int restart = 0; restart < 2; ++restart) {
        StartGame();
        FinishEffect();
        ExpectWallet(start + owed);
    }
}

TEST_F(ShopPurchases, BurstsLastTheirTimeAndOnlyPacksRaiseAnEventHalfway) {
    using UI::Meta::ShopEffect;
    using UI::Meta::ShopEffectType;
    StartGame();
    ShopEffect& effect = *Engine::FindOfType<ShopEffect>();
    QObject listener;
    QStringList events;
    ShopEffect::OnMidGemPackAnim.Subscribe(&listener, [&] { events.append("gems"); });
    ShopEffect::OnMidStarterPackAnim.Subscribe(&listener, [&] { events.append("starter"); });

    // The three bursts run side by side, but only the starter bundle may raise an event; the gems
    // of the daily offer and the icon must not report a gem pack.
    effect.AnimateShopStarterBundle();
    effect.AnimateDailyOffer(ShopEffectType::Both);
    effect.AnimateIcon(ShopEffectType::Gem);
    // The looks at 1.48 and 1.58 seconds enclose the middle of the burst. At 3.18 the shop bursts
    // are over while the gem icon still runs, and by 4.18 that has ended too.
    Wait(1.48);
    EXPECT_TRUE(events.isEmpty());
    Wait(0.1);
    EXPECT_EQ(events, QStringList{"starter"});
    Wait(1.6);
    EXPECT_FALSE(Shown(effect.gemShop) || Shown(effect.energyShop) || Shown(effect.energyParticle));
    EXPECT_TRUE(Shown(effect.gemParticle));
    Wait(1);
    EXPECT_FALSE(Shown(effect.gemParticle));
}

TEST_F(ShopPurchases, ProductsAreInertWhileTheSheetIsOpenAndACancelledPurchaseSendsNothing) {
    StartGame();
    OpenShop();

    Choose("TabL");
    EXPECT_EQ(Services().store.SheetProduct().value().id, "bundle_daily_1");
    EXPECT_EQ(Get("Tab50")->opacity(), 0.5);
    EXPECT_FALSE(Get("StarterBundleOffer")->isEnabled());
    // Clicks the button object directly. The log must still hold just the one purchase line, that
    // of TabL.
    Get<Engine::Button>("TabM")->Click();
    EXPECT_EQ(log.Count("SHOP: Purchasing"), 1);

    Tap("TestPurchase/CancelButton");
    Step(2);
    EXPECT_EQ(Get("Tab50")->opacity(), 1);
    EXPECT_EQ(Server().RequestCount("PurchaseIap"), 0);
}

TEST_F(ShopPurchases, ARefusedEnergyPackSaysWhyAndChangesNothing) {
    log.Expect("PurchaseEnergyPackFromStore error");
    // Too few gems for the pack, so the purchase is refused with a message and the wallet must not
    // move.
    Server().WithWorld([](Standin::World& world) { world.account.gems = 10; });
    StartGame();
    const Wallet start = OnServer();
    OpenShop();

    Choose("Tab85");
    Tap("EnergyRefill/Purchase");
    WaitShown("Error/Message");
    FinishEffect();
    ExpectWallet(start);
}

TEST_F(ShopPurchases, WithoutAStoreThereAreNoPricesAndNoPurchaseStaysPending) {
    log.Expect("OnInitializeFailed");
    log.Expect("With message");
    Prepare();
    // Set after Prepare and before StartGame, so that the store is already down when the client
    // initialises it.
    Services().store.SimulateOutage();
    StartGame();
    OpenShop();

    EXPECT_EQ(Text("Tab50/Button"), "Buy");
    Choose("Tab50");
    EXPECT_TRUE(Shown("Error/Message"));
    // A purchase left pending here would wait for a confirmation that cannot come.
    EXPECT_FALSE(MyIAPManager::PendingPurchase());
}

TEST_P(ShopInEdition, PacksThatTheRulesLackCannotBeBought) {
    log.Expect("No data for shop energy tab NO.5");
    log.Expect("No data for shop gems tab NO.4");
    log.Expect("No data for shop gems tab NO.5");
    EditShop([](auto& shop) {
        // The last energy pack goes and the second costs nothing, which must block it rather than
        // make it free. Deleting two payment packs from index 3 removes the fourth and fifth, the
        // numbers 4 and 5 in the log. The last edit takes away the gems video.
        shop.mutable_energypacks()->RemoveLast();
        shop.mutable_energypacks(1)->set_cost(0);
        shop.mutable_paymentpacks()->DeleteSubrange(3, 2);
        shop.mutable_adpacks()->DeleteSubrange(1, 1);
    });
    StartGame();
    OpenShop();

    for (const char* tab : {"Tab300", "Tab3500", "Tab640", "Tab1300"})
        EXPECT_FALSE(Get<Engine::Button>(tab)->IsInteractable()) << tab;
    // The third gem pack, just before the deleted ones, keeps its price.
    EXPECT_EQ(Text("Tab240/Button"), "19.99 EUR");
    EXPECT_FALSE(Shown("GemsVideo"));
    ScrollTo("Tab3500");
    EXPECT_FALSE(Shown("Tab3500/Header")) << "a pack without an amount shows no empty plate";
    Screenshot("shop-unavailable");
}

TEST_F(ShopPurchases, RulesWithoutAShopAreReported) {
    log.Expect("SHOP: FATAL settings.shop are null!");
    Server().WithWorld([](Standin::World& world) { world.rules.clear_shop(); });
    StartGame();
    OpenShop();

    EXPECT_EQ(Text("Error/Message"), "Shop settings fatal error!");
    // Without shop rules the client stops before it asks for offers.
    EXPECT_EQ(Server().RequestCount("GetStarterOffer"), 0);
}

} // namespace
} // namespace Testing

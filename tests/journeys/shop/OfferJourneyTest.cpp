/*
 * Follows the shop's special offers: starter bundles, daily offers, social cards and rewarded
 * videos. Rules, prefs or replies are set up first, then the shop is opened, because that is when
 * the client asks for its offers. After a purchase, a visit or a video, FinishEffect lets the
 * burst run out before the wallet is compared with an earlier snapshot. The state of an offer
 * lives in two places, the client's prefs and the server's account, and the social tests vary
 * both.
 */
#include "config/Deployment.h"
#include "config/GameConfigSettings.h"
#include "engine/time/WallClock.h"
#include "engine/widgets/Picture.h"
#include "tests/journeys/shop/ShopTest.h"
#include "ui/meta/shop/effects/ShopEffect.h"
#include "ui/meta/shop/offers/SCNoffer.h"

namespace Testing {
namespace {

using Platform::Prefs;

class ShopOffers : public ShopTest {
protected:
    using ShopTest::ShopTest;

    QString PictureName(const char* path) const { return Get<Engine::Picture>(path)->Source().fileName(); }

    /// One word for each social card, from the top.
    QStringList SocialCards() const {
        // A card is told by the English word "chat" in its subtitle; a card without that word
        // counts as "group".
        QStringList kinds;
        for (QQuickItem* subTitle : All("SocialOffer/SubTitle"))
            kinds.append(Text(subTitle).contains("chat") ? "chat" : "group");
        return kinds;
    }
};

using ShopOffersInEdition = InEdition<ShopOffers>;
IN_EVERY_EDITION(ShopOffersInEdition);

TEST_F(ShopOffers, StarterBundlesFollowEachOtherUntilAllAreBought) {
    log.Expect("SHOP: All starter bundles are already bought!");
    EditShop([](auto& shop) {
        // These two edits exercise the fallbacks. The second card shows gems-1.svg for a gems
        // image of 6, and the third, without visuals, shows the first picture of both goods and a
        // value tag with no number.
        shop.mutable_starteroffers(1)->mutable_starterbundlevisuals()->set_gemsimage(6);
        shop.mutable_starteroffers(2)->clear_starterbundlevisuals();
    });
    StartGame();
    const Wallet start = OnServer();
    OpenShop();

    const QStringList cards[] = {{"energy-1.svg", "gems-2.svg", "5X\nValue", "1.99 EUR"},
                                 {"energy-3.svg", "gems-1.svg", "4X\nValue", "4.99 EUR"},
                                 {"energy-1.svg", "gems-1.svg", "X\nValue", "9.99 EUR"}};
    // The card keeps its name while its content moves on, so buying one bundle must bring up the
    // next row of the table.
    for (const QStringList& card : cards) {
        EXPECT_EQ(QStringList({PictureName("EnergyImage"), PictureName("GemsImage"), Text("15Valuetag"),
                               Text("StarterBundleOffer/Button")}),
                  card);
        Pay("StarterBundleOffer");
        FinishEffect();
    }

    EXPECT_FALSE(Shown("StarterBundleOffer"));
    // The ids are kept in the order of purchase, joined by commas.
    EXPECT_EQ(Prefs().GetString("StarterBundlesBought"), "bundle_starter_1,bundle_starter_2,bundle_starter_3");
    // The sum of three bundles: the first gives 200 energy and 150 gems, the second 600 and 500,
    // which leaves 1800 and 1400 for the third.
    ExpectWallet(start + Wallet{2600, 2050});
}

TEST_P(ShopOffersInEdition, ADailyOfferIsSoldOnceAndPlaysTheBurstsOfItsGoods) {
    StartGame();
    const Wallet start = OnServer();
    OpenShop();
    const auto* effect = Engine::FindOfType<UI::Meta::ShopEffect>();

    // With the confirmation held back, the burst must play and the offer must disappear on the
    // client alone, while the wallet stays as it was. After Heal the pending purchase has to clear
    // before the next one is paid.
    Server().NeverAnswer("PurchaseIap");
    Pay("TabL/PriceButton");
    EXPECT_TRUE(Shown(effect->energyShop));
    EXPECT_FALSE(Shown(effect->gemShop));
    FinishEffect();
    EXPECT_FALSE(Shown("TabL/PriceButton"));
    ExpectWallet(start);
    Server().Heal("PurchaseIap");
    WaitUntil([] { return !Network::MyIAPManager::PendingPurchase(); });

    Pay("TabM");
    EXPECT_TRUE(Shown(effect->energyShop) && Shown(effect->gemShop));
    FinishEffect();
    // Covers both daily offers, the energy of TabL and the energy and gems of TabM.
    ExpectWallet(start + Wallet{480, 250});

    Choose("TabL");
    EXPECT_FALSE(Shown("TestPurchase/Sheet"));
    Screenshot("shop-sold-out");
}

TEST_F(ShopOffers, TheOffersAreAskedForOnlyOnceTheShopShows) {
    // Counts the requests for starter offers first and for daily offers second.
    const auto asked = [this] {
        return std::pair{Server().RequestCount("GetStarterOffer"), Server().RequestCount("GetTimeLimitedOffers")};
    };
    StartGame();
    FastForward(2);
    EXPECT_EQ(asked(), std::pair(0, 0));

    OpenShop();
    EXPECT_EQ(asked(), std::pair(1, 1));
}

TEST_F(ShopOffers, DailyOffersTakeTheirSlotsAndAnUnregisteredOneIsNotShown) {
    EditShop([](auto& shop) { shop.add_timelimitedoffers()->set_id("bundle_daily_5"); });
    StartGame();
    // Puts each id in both lists of the reply, as offered and as still available, then reopens the
    // shop so that it shows the new list.
    const auto listOffers = [this](std::initializer_list<const char*> ids) {
        Proto::Shop::TimeLimitedOffersResponse reply;
        for (const char* id : ids) {
            reply.add_offers()->set_id(id);
            reply.add_availableoffers()->set_id(id);
        }
        Server().Script("GetTimeLimitedOffers", reply);
        ReopenShop();
    };

    listOffers({"bundle_daily_1", "bundle_daily_3", "bundle_daily_5", "bundle_daily_unknown"});
    EXPECT_TRUE(Shown("TabR"));
    EXPECT_FALSE(Shown("TabM") || Shown("TabBottom"));
    Choose("TabL");
    // The first and the fifth daily offer share TabL, and the sheet shows that the fifth holds it
    // here. The unknown id takes no slot, so TabM and TabBottom stay empty.
    EXPECT_EQ(Services().store.SheetProduct().value().id, "bundle_daily_5");
    Tap("TestPurchase/CancelButton");

    // Neither an unknown id nor a starter bundle counts as a daily offer, so the whole tab is
    // hidden.
    listOffers({"bundle_daily_unknown", "bundle_starter_1"});
    EXPECT_FALSE(Shown("SeasonOfferTab"));
}

TEST_F(ShopOffers, TheDailyCountdownRunsToUtcMidnightAndStopsThere) {
    StartGame();
    OpenShop();
    const QDateTime now = Engine::WallClock::Now();

    // Stops 3662.5 seconds before midnight. The step of one second leaves 3661.5, that is 1 hour,
    // 1 minute and 1.5 seconds, which reads 01:01:01. The half second keeps the reading away from
    // a change of digit.
    SkipWallTime(now.msecsTo(now.date().addDays(1).startOfDay(Qt::UTC)) / 1000.0 - 3662.5);
    StepBy(1);
    EXPECT_EQ(Text("SeasonOfferTab/Time"), "01:01:01");
    // Longer than the 3661.5 seconds left, so the clock passes midnight and the countdown must
    // hold at zero rather than go negative.
    SkipWallTime(4000);
    StepBy(1);
    EXPECT_EQ(Text("SeasonOfferTab/Time"), "00:00:00");
}

TEST_F(ShopOffers, AVisitIsRewardedAndARefusedOneCanBeTriedAgain) {
    log.Expect("Scripted failure");
    StartGame();
    const Wallet start = OnServer();
    OpenShop();
    EXPECT_EQ(SocialCards(), QStringList({"group", "chat"}));

    // The failure meets the first visit, which must leave the card in place. The second tap
    // succeeds and removes it.
    Server().Fail("GetRewardForSocialVisit", Standin::Code::Internal);
    Tap("SocialOffer/Button");
    FastForward(3);
    Tap("SocialOffer/Button");
    FastForward(3);
    EXPECT_EQ(SocialCards(), QStringList{"chat"});
    EXPECT_EQ(Prefs().GetString("SCNreward"), "FACEBOOK");

    // The burst outlives the card, and ends all the same.
    QQuickItem* burst = Engine::FindOfType<UI::Meta::ShopEffect>()->energyShop;
    EXPECT_TRUE(Shown(burst));
    FinishEffect();
    EXPECT_FALSE(Shown(burst));
    ExpectWallet(start + Wallet{20, 20});

    Tap("SocialOffer/Button");
    Tap("SocialOffer/X");
    ReopenShop();
    const QString group = State().GameConfigSettings().CommunityGroupLink;
    // The group's link appears twice because the refused visit had opened it too.
    EXPECT_EQ(Services().browser.OpenedLinks(), QStringList({group, group, Config::Deployment::CommunityChatInvite()}));
    EXPECT_EQ(SocialCards(), QStringList());
    // The pref names one offer while a single card is done with and turns to "all" once both are.
    EXPECT_EQ(Prefs().GetString("SCNreward"), "all");
}

TEST_F(ShopOffers, ClosedAndClaimedSocialOffersStayAway) {
    // A card stays away for either of two reasons: the pref names it as closed, or the server's
    // account holds its claim. The last field lists the cards that remain.
    const struct {
        QString stored;
        std::set<std::string> claimed;
        QStringList cards;
    } cases[] = {{"DISCORD", {}, {"group"}}, {"all", {}, {}}, {{}, {"FACEBOOK"}, {"chat"}}};

    for (const auto& entry : cases) {
        Server().WithWorld([&](Standin::World& world) { world.account.socialVisits = entry.claimed; });
        Prepare();
        // Where a case stores nothing, the key is deleted, so that the value of the case before
        // cannot linger.
        if (entry.stored.isEmpty())
            Prefs().DeleteKey("SCNreward");
        else
            Prefs().SetString("SCNreward", entry.stored);
        StartGame();
        OpenShop();
        EXPECT_EQ(SocialCards(), entry.cards) << entry.stored.toStdString();
    }
}

TEST_F(ShopOffers, ASocialCardMadeAheadGoesWhenItsOfferIsClosedOrClaimedBeforeTheShopShows) {
    const struct {
        QString stored;
        std::set<std::string> claimed;
        QStringList cards;
    } cases[] = {{"DISCORD", {}, {"group"}}, {{}, {"FACEBOOK"}, {"chat"}}};

    for (const auto& entry : cases) {
        Server().WithWorld([](Standin::World& world) { world.account.socialVisits.clear(); });
        Prepare();
        Prefs().DeleteKey("SCNreward");
        StartGame();
        FastForward(1);
        // Both cards must exist before the shop shows, or the case would prove nothing about
        // removing a card already made.
        ASSERT_EQ(Engine::FindAllOfType<UI::Meta::SCNoffer>().size(), 2);

        if (!entry.stored.isEmpty())
            Prefs().SetString("SCNreward", entry.stored);
        // Claimed on another device: the profile that the next fetch brings holds the claim.
        Server().WithWorld([&](Standin::World& world) { world.account.socialVisits = entry.claimed; });
        bool fetched = false;
        // Opening the shop has to wait for this fetch, since the claim reaches the client with the
        // profile it brings.
        State().FetchUserAsync([&] { fetched = true; });
        WaitUntil([&] { return fetched; });
        OpenShop();
        EXPECT_EQ(SocialCards(), entry.cards) << testing::PrintToString(entry.claimed);
    }
}

TEST_P(ShopOffersInEdition, VideosPayThreeTimesAndThenCoolDown) {
    EditShop([](auto& shop) {
        // The first video pack is the energy one and the second the gems one. The different limits
        // let one card recover while the other still cools down.
        shop.mutable_adpacks(0)->set_timelimitsec(25 * 3600);
        shop.mutable_adpacks(1)->set_timelimitsec(30 * 3600);
    });
    StartGame();
    const Wallet start = OnServer();
    OpenShop();

    for (const QString card : {"GemsVideo", "EnergyVideo"}) {
        for (const char* left : {"3", "2", "1"}) {
            EXPECT_TRUE(Shown("VideoBadge"));
            EXPECT_EQ(Text(card + "/Counter"), left);
            WatchVideo(card);
        }
    }
    FinishEffect();
    // Three videos of 15 energy and three of 5 gems.
    ExpectWallet(start + Wallet{45, 15});
    EXPECT_FALSE(Shown("VideoBadge"));
    EXPECT_FALSE(Shown("EnergyVideo/Button/Text"));
    EXPECT_EQ(Text("EnergyVideo/Counter"), "0");
    // Just after the last video nearly 25 hours remain, but the text leaves out the whole day and
    // reads 00:59:5 and one more digit. That digit is cut off because it depends on the seconds
    // already passed.
    EXPECT_EQ(Text("EnergyVideo/Time").chopped(1), "00:59:5");
    Tap("EnergyVideo");
    EXPECT_FALSE(Shown("RewardedVideo/Video"));

    // Enough for the energy card's 25 hours but not for the gems card's 30. One card that is ready
    // again is enough to bring the badge back.
    SkipWallTime(25 * 3600);
    FastForward(2);
    EXPECT_EQ(Text("EnergyVideo/Counter"), "3");
    EXPECT_EQ(Text("EnergyVideo/Button"), "Watch");
    EXPECT_TRUE(Shown("VideoBadge"));
    Screenshot("shop-videos");
}

TEST_F(ShopOffers, AVideoButtonWaitsWhileTheServiceHasNoVideo) {
    StartGame();
    OpenShop();

    Services().ads.SimulateInventory(false);
    Wait(0.1);
    // The looks fall at 0.1, 0.36, 0.62 and 0.88 seconds. The text must move on between them, and
    // after three dots it starts again with none.
    for (const char* text : {"Loading.", "Loading..", "Loading...", "Loading"}) {
        EXPECT_EQ(Text("GemsVideo/Button"), text);
        Wait(0.26);
    }
    EXPECT_EQ(PictureName("GemsVideo/Button"), "video-button-disabled.svg");

    Services().ads.SimulateInventory(true);
    Wait(0.3);
    EXPECT_EQ(Text("GemsVideo/Button"), "Watch");
    EXPECT_EQ(PictureName("GemsVideo/Button"), "video-button-active.svg");
}

} // namespace
} // namespace Testing

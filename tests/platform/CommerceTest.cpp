/*
 * Drives the sandboxed store and video ads through their public calls, while the test plays the
 * customer through `services->store` and `services->ads`. Callbacks append to plain lists, and
 * Settle has to run before those lists are compared, because results may be left for later frames.
 * The store tests restart the services over the same files to see which purchases survive; the
 * video tests let a loopback server record or refuse the reward request.
 */
#include "tests/platform/PlatformTest.h"
#include "tests/platform/ScriptedPeer.h"

namespace Platform {
namespace {

class TestStore : public PlatformTest {
protected:
    void StartRun() {
        // Restart builds new services, so the handlers are subscribed anew, and before Initialize,
        // which brings back unfinished purchases. Only `purchases` is emptied: it holds the
        // deliveries of one run, while `failures` keeps growing.
        Restart();
        purchases.clear();
        Store().OnPurchased.Subscribe(&owner, [this](const StorePurchase& purchase) { purchases.push_back(purchase); });
        Store().OnPurchaseFailed.Subscribe(
            &owner, [this](const QString& id, StoreFailure reason) { failures.append(id + ' ' + NameOf(reason)); });
        Store().Initialize({"shop_5", "shop_50"});
        Settle();
    }

    void Buy(const QString& id) {
        // Initiating only leaves the purchase pending; it is paid for once ConfirmPurchase answers
        // for the customer.
        Store().InitiatePurchase(id);
        services->store.ConfirmPurchase();
    }

    std::vector<StorePurchase> purchases;
    QStringList failures;
};

TEST_F(TestStore, APurchaseIsDeliveredAtEveryStartUntilItIsFinished) {
    StartRun();
    Buy("shop_5");
    Buy("shop_50");
    Settle();
    ASSERT_EQ(purchases.size(), 2U);
    // A copy, because StartRun clears the vector before the second run is compared with it.
    const StorePurchase unfinished = purchases[1];
    EXPECT_FALSE(unfinished.redelivered);
    EXPECT_EQ(unfinished.product.priceInCents, 4999);
    Store().FinishPurchase(purchases[0].transactionId);

    StartRun();
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_TRUE(purchases[0].redelivered);
    EXPECT_EQ(purchases[0].product.id, "shop_50");
    EXPECT_EQ(purchases[0].transactionId, unfinished.transactionId);
    EXPECT_EQ(purchases[0].receipt, unfinished.receipt);
    Store().FinishPurchase(unfinished.transactionId);

    StartRun();
    EXPECT_TRUE(purchases.empty());
}

TEST_F(TestStore, APaymentIsOnTheDiskBeforeItIsAnnounced) {
    StartRun();
    Buy("shop_5");

    // No Settle comes first, so the payment has to be in the file by the time ConfirmPurchase
    // returns. A second store over the same file sees what a restarted process would.
    FileKeyValueStore afterACrash(DataPath("device.json"));
    EXPECT_EQ(LocalStore(afterACrash).UnfinishedTransactions().size(), 1);
}

TEST_F(TestStore, RefusedAndCancelledPurchasesCostNothing) {
    StartRun();
    Store().InitiatePurchase("unknown");
    Store().InitiatePurchase("shop_5");
    // shop_5 is still pending here, so shop_50 is refused at once and its failure precedes the
    // cancellation of shop_5. The later ConfirmPurchase then finds nothing left to pay for.
    Store().InitiatePurchase("shop_50");
    services->store.CancelPurchase();
    services->store.ConfirmPurchase();
    Settle();

    EXPECT_EQ(failures,
              (QStringList{"unknown ProductUnavailable", "shop_50 ExistingPurchasePending", "shop_5 UserCancelled"}));
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(services->store.UnfinishedTransactions().isEmpty());
}

class Videos : public PlatformTest {
protected:
    void Prepare(const QString& rewardUrl) {
        Restart("Tirn", rewardUrl);
        Ads().OnOpened.Subscribe(&owner, [this] { events.append("opened"); });
        Ads().OnClosed.Subscribe(&owner, [this] { events.append("closed"); });
        Ads().OnShowFailed.Subscribe(&owner, [this] { events.append("failed"); });
        Ads().OnRewarded.Subscribe(&owner, [this](const QString& placement) { events.append(placement); });
        Ads().SetUserId("u1");
        Ads().Initialize({});
        Ads().LoadVideo();
    }

    QStringList events;
};

TEST_F(Videos, OnlyAWatchedVideoNotifiesTheServerWithTheParametersOfItsLaunch) {
    QByteArrayList requests;
    // The list is filled on the peer's thread, but before the answer is sent, so it is complete
    // once Settle has seen the transfer end.
    const ScriptedPeer server(
        ScriptedPeer::Answers("200 OK\r\nContent-Length: 0\r\n\r\n", [&](QByteArray path) { requests << path; }));
    Prepare(server.Url("/reward"));

    Ads().ShowVideo("Abandoned");
    services->ads.AbandonVideo();
    Ads().SetServerParameters({{"rewardId", "a&user=b+%41"}});
    Ads().ShowVideo("Watched");
    // Clearing the parameters while the video plays must not change its request, which uses those
    // set at ShowVideo. "Ignored" is shown during that same video and raises no event, and the
    // second CompleteVideo has no video left to reward.
    Ads().ClearServerParameters();
    Ads().ShowVideo("Ignored");
    services->ads.CompleteVideo();
    services->ads.CompleteVideo();
    Settle();

    EXPECT_EQ(events, (QStringList{"opened", "closed", "opened", "Watched", "closed"}));
    // The value `a&user=b+%41` must stay one parameter: & becomes %26, = becomes %3D, + becomes
    // %2B and % becomes %25, so it cannot add a second `user`.
    EXPECT_EQ(requests, QByteArrayList{"/reward?user=u1&placement=Watched&rewardId=a%26user%3Db%2B%2541"});
}

TEST_F(Videos, NoRewardIsAnnouncedWithoutAVideoOrWhenTheServerRefusesIt) {
    const ScriptedPeer server(ScriptedPeer::Answers("500 Broken\r\n\r\n"));
    Prepare(server.Url());

    services->ads.SimulateInventory(false);
    Ads().ShowVideo("Energy");
    services->ads.SimulateInventory(true);
    Ads().ShowVideo("Energy");
    services->ads.CompleteVideo();
    Settle();

    // The first "failed" is the empty inventory, which opens nothing. The second is the server's
    // status 500: the video was watched and still closes, but no placement is announced.
    EXPECT_EQ(events, (QStringList{"failed", "opened", "failed", "closed"}));
}

} // namespace
} // namespace Platform

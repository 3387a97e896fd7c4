/*
 * Follows a purchase from the store's sheet to the server and back, and checks that it is credited
 * once even if the client dies on the way. A paid transaction stays on the store's unfinished list
 * until the server's reply has been handled, and the next start completes what it finds there. The
 * tests compare the gem balance, that list and the recorded requests and events.
 */
#include "engine/async/PendingWork.h"
#include "network/MyIAPManager.h"
#include "platform/Services.h"
#include "tests/support/GameTest.h"
#include "ui/meta/shop/ProductButton.h"
#include "ui/shell/popups/PopupManager.h"

#include <QDirIterator>

namespace Network {
namespace {

using Platform::Services;
using Proto::Shop::PurchaseIapRequest;
using UI::Meta::ProductButton;

constexpr int kSmallPackGems = 250;

class Purchases : public Testing::GameTest {
protected:
    /// Starts the purchase of the smallest gem pack as the shop does, and answers the store's sheet.
    void Buy(const QString& button = "BuyButton") {
        // AwaitOutcome waits for this flag to be cleared, so it has to be set before the purchase
        // begins. Tests that go to the store directly leave it alone and can't use that wait.
        MyIAPManager::SetPendingPurchase(true);
        State().IAPManager->getController()->InitiatePurchase(ProductButton::Products.value(0));
        Tap("TestPurchase/" + button);
    }

    void AwaitOutcome() {
        WaitUntil([] { return !MyIAPManager::PendingPurchase(); });
    }

    /// Ends the client as a kill does: the next one finds the files of this instant, without what a quit writes.
    void Kill() {
        // The contents are kept in memory because the quit may rewrite the files. They are put
        // back afterwards, under the same paths.
        QMap<QString, QByteArray> files;
        for (QDirIterator found(DataFolder(), {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();) {
            QFile file(found.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            files.insert(file.fileName(), file.readAll());
        }
        // With nothing saved there would be nothing to put back, and the kill would be no
        // different from a quit.
        ASSERT_FALSE(files.isEmpty());
        Quit();
        for (const auto& [path, content] : files.asKeyValueRange()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }

    static int Gems() { return State().GetUserProfile()->hardcurrency(); }
    static QStringList Unfinished() { return Services::Current().store.UnfinishedTransactions(); }
};

TEST_F(Purchases, ProductsAreRegisteredUnderTheShopsKeys) {
    edition = Config::GameType::Drovaline;
    Server().WithWorld([](Standin::World& world) {
        // Gives the second offer an ID that the client doesn't know. It is reported and left out,
        // and the others keep their keys: 501 is missing below, while 502 and 503 stay where they
        // are.
        world.rules.mutable_shop()->mutable_timelimitedoffers(1)->set_id("bundle_weekly");
    });
    log.Expect("Unknown time limited offer pack: bundle_weekly");
    StartGame();

    const QMap<int, QString> expected{{0, "drovaline_shop_5"},   {1, "drovaline_shop_10"},  {2, "drovaline_shop_20"},
                                      {3, "drovaline_shop_50"},  {4, "drovaline_shop_100"}, {100, "bundle_starter_1"},
                                      {101, "bundle_starter_2"}, {102, "bundle_starter_3"}, {250, "season_pass"},
                                      {500, "bundle_daily_1"},   {502, "bundle_daily_3"},   {503, "bundle_daily_4"}};
    EXPECT_EQ(ProductButton::Products, expected);
    EXPECT_EQ(State().IAPManager->getController()->Products().size(), expected.size());
}

TEST_F(Purchases, APaidPurchaseIsCreditedFinishedAndReportedAndACancelledOneSendsNothing) {
    StartGame();
    const int gems = Gems();

    // Cancelled first, while the count of purchase requests is still zero.
    Buy("CancelButton");
    AwaitOutcome();
    EXPECT_EQ(Server().RequestCount("PurchaseIap"), 0);

    Buy();
    AwaitOutcome();
    EXPECT_EQ(Gems(), gems + kSmallPackGems);
    EXPECT_TRUE(Unfinished().isEmpty());
    EXPECT_TRUE(Services::Current().analytics.Events().contains("iap_purchase product=tirn_shop_5"));
    EXPECT_TRUE(Services::Current().attribution.Events().contains("IAP_Purchase 3.992 EUR"));
    // The purchase token must not turn up in the log.
    EXPECT_EQ(log.Count(Server().Requests<PurchaseIapRequest>("PurchaseIap").at(0).googleproduct().token()), 0);
}

TEST_F(Purchases, AnUnconfirmedPurchaseIsCreditedExactlyOnceAfterTheNextStart) {
    log.Expect("IAPPurchaseConfirm error");
    // Each mishap breaks off at a later point, and each has to leave the same state behind: no
    // gems shown yet and one unfinished transaction.
    const std::function<void()> mishaps[] = {
        [this] {
            Server().Fail("PurchaseIap", Standin::Code::Unavailable);
            Buy();
            AwaitOutcome();
        },
        // The process is killed before the store has reported the payment.
        [] {
            Platform::Store().InitiatePurchase(ProductButton::Products.value(0));
            Services::Current().store.ConfirmPurchase();
        },
        // It is killed after the server has credited the purchase, before the reply is handled.
        [this] {
            Platform::Store().InitiatePurchase(ProductButton::Products.value(0));
            Services::Current().store.ConfirmPurchase();
            Step();
            // Waits for the work in the background without running a frame, so the server has
            // answered but the game has not handled the reply.
            while (Engine::PendingWork::Any())
                std::this_thread::yield();
            EXPECT_EQ(Server().RequestCount("PurchaseIap"), 1);
        },
    };

    StartGame();
    for (const auto& mishap : mishaps) {
        const int gems = Gems();
        mishap();
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(Unfinished().size(), 1);

        Kill();
        StartGame();

        // In the third case the server had credited the purchase before the kill, and the next
        // start confirms it again. The balance must still rise by 250 and not by 500.
        EXPECT_EQ(Gems(), gems + kSmallPackGems);
        EXPECT_TRUE(Unfinished().isEmpty());
        // A purchase completed by the next start is not reported to the attribution service.
        EXPECT_TRUE(Services::Current().attribution.Events().filter("IAP_Purchase").isEmpty());
        // The third mishap expects exactly one purchase request, so those of earlier rounds have
        // to go.
        Server().ClearCalls();
    }
}

TEST_F(Purchases, TheBackKeyDoesNotReachTheGameBehindTheSheet) {
    StartGame();
    Platform::Store().InitiatePurchase(ProductButton::Products.value(0));
    Key(Qt::Key_B);
    Step();
    EXPECT_FALSE(UI::Popup::PopupManager::Instance().HasOpenPopups());

    Tap("TestPurchase/CancelButton");
    // The same key does open a popup once the sheet is gone. This shows that the first press was
    // held back by the sheet and not simply without effect.
    Key(Qt::Key_B);
    Step();
    EXPECT_TRUE(UI::Popup::PopupManager::Instance().HasOpenPopups());
}

TEST_F(Purchases, AReplyWithoutAProfileKeepsTheCachedOne) {
    StartGame();
    const int gems = Gems();
    // The reply succeeds but carries no profile. The cached balance has to stay as it is instead
    // of being replaced by an empty one, and the transaction is finished all the same.
    Server().Script("PurchaseIap", Proto::Shop::TransactionResponse());

    Buy();
    AwaitOutcome();

    EXPECT_EQ(Gems(), gems);
    EXPECT_TRUE(Unfinished().isEmpty());
}

TEST_F(Purchases, TheGameStartsWithoutAStore) {
    log.Expect("OnInitializeFailed: PurchasingUnavailable");
    log.Expect("With message: ");
    Prepare();
    // Has to come between Prepare and the start, which is when the game connects to the store.
    Services::Current().store.SimulateOutage();
    StartGame();

    // The manager exists without a store, but its controller is null, so code that uses the
    // controller has to reckon with that.
    EXPECT_EQ(State().IAPManager->getController(), nullptr);
}

} // namespace
} // namespace Network

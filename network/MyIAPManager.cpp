/*
 * Builds the list of shop products, hands it to the store and passes the store's answers on as
 * static events. The constructor registers the fixed packs and waits for the server's settings;
 * PacksAdder then adds the offers, attaches the store handlers and initialises the store.
 * Purchases leave through OnPurchaseComplete, and FinishPurchase closes them later. The pending
 * flag and the events are static, so code without a manager can use them.
 */
#include "network/MyIAPManager.h"

#include "config/GameConfigSettings.h"
#include "engine/async/Worker.h"
#include "engine/time/Random.h"
#include "network/FrameTaskRunner.h"
#include "network/StateManager.h"
#include "platform/telemetry/AttributionService.h"
#include "ui/meta/shop/ProductButton.h"
#include "ui/shell/analytics/AnalyticsUtil.h"

namespace Network {
namespace {

namespace Log = Engine::Log;
using UI::Meta::ProductButton;

void ReportSale(const Platform::StoreProduct& product) {
    constexpr double kPercentAfterStoreFee = 80;
    constexpr double kPercentOfCents = 100 * 100;

    UI::AnalyticsUtil::analyticsEvent("iap_purchase", "product", product.id);
    // Dividing last keeps the amount at the double nearest to the exact decimal.
    Platform::Attribution().SendRevenue("IAP_Purchase", product.isoCurrencyCode,
                                        product.priceInCents * kPercentAfterStoreFee / kPercentOfCents);
}

} // namespace

void MyIAPManager::SetPendingPurchase(bool pending) {
    _pendingPurchace = pending;
    OnPendingPurchaseStatusChange.Raise(pending);
}

void MyIAPManager::SimulatePurchase(const QString& id) {
    constexpr double kSimulatedSeconds = 2;
    constexpr int kOutcomes = 3;

    // The worker sleeps so that the main thread doesn't; `conclude` runs there afterwards. It
    // captures the id by value because the caller's reference may be gone by then.
    SetPendingPurchase(true);
    const auto conclude = [id] {
        SetPendingPurchase(false);
        // Range yields 0, 1 or 2, and only 0 fails.
        if (Engine::Random::Range(0, kOutcomes) == 0) {
            Log::Error("SHOP: Purchase simulation failed!");
            return;
        }
        Log::Info("SHOP: Purchase simulation was successful!");
        // The receipt and transaction id are empty because no store took part.
        OnPurchaseComplete.Raise(id, {}, {});
    };
    FrameTaskRunner::RunTask(Engine::RunWorker([] { Engine::Workers::Sleep(kSimulatedSeconds); }), {}, conclude, {});
}

MyIAPManager::MyIAPManager(const Config::GameConfigSettings& settings) {
    // Flag and product table are static and would otherwise keep what an earlier manager left.
    // Setting the flag directly raises no event.
    _pendingPurchace = false;
    ProductButton::Products.clear();

    int key = 0;
    // The packs take the keys 0 to 4 in this order, so reordering them changes which product a key
    // stands for.
    for (const char* pack : {"shop_5", "shop_10", "shop_20", "shop_50", "shop_100"})
        AddProduct(key++, settings.ShopPackagesPrefix + pack);
    StateManager::OnSettingsFetched.Subscribe(this, &MyIAPManager::PacksAdder);
}

void MyIAPManager::FinishPurchase(const QString& transactionId) {
    // Without an initialised store there is nothing to finish, and the call does nothing.
    if (_controller)
        _controller->FinishPurchase(transactionId);
}

// The store needs the plain list and the buttons look ids up by key, so both must be filled
// together.
void MyIAPManager::AddProduct(int key, const QString& id) {
    _productIds.append(id);
    ProductButton::Products[key] = id;
}

void MyIAPManager::AddOffer(int key, const std::string& id) {
    Log::Warning("adding product {0} at {1}", id, key);
    AddProduct(key, Engine::ToQt(id));
}

void MyIAPManager::PacksAdder() {
    const Proto::Settings::Shop& shop = StateManager::Instance().GetGameSettings().shop();
    for (int index = 0; index < shop.starteroffers_size(); ++index)
        AddOffer(ProductButton::StarterBundlesStartIndex + index, shop.starteroffers(index).id());
    for (int index = 0; index < shop.timelimitedoffers_size(); ++index) {
        const std::string& id = shop.timelimitedoffers(index).id();
        // A skipped offer still uses up its index: if only the second of three is unknown, the
        // others get the start index plus 0 and plus 2.
        if (Engine::ToQt(id).contains(ProductButton::SeasonBundleProductPrefix))
            AddOffer(ProductButton::SeasonOffersStartIndex + index, id);
        else
            Log::Warning("Unknown time limited offer pack: {0}", id);
    }
    AddOffer(ProductButton::SeasonPassIndex, shop.seasonpassoffer().id());

    // The rules arrive only after sign-in, so whatever the store delivers again can be confirmed at once.
    Platform::StoreService& store = Platform::Store();
    // The handlers must be attached before Initialize, or an early answer would find no listener.
    // The id list must be complete by then too.
    store.OnInitialized.Subscribe(this, &MyIAPManager::OnInitialized);
    store.OnInitializeFailed.Subscribe(this, &MyIAPManager::OnInitializeFailed);
    store.OnPurchased.Subscribe(this, &MyIAPManager::ProcessPurchase);
    store.OnPurchaseFailed.Subscribe(this, &MyIAPManager::OnPurchaseFailed);
    store.Initialize(_productIds);

    // One run is enough: another would append the same offers to the list and subscribe to the
    // store again.
    StateManager::OnSettingsFetched.Unsubscribe(this);
}

void MyIAPManager::OnInitialized() {
    _controller = &Platform::Store();
    Log::Info("OnInitialized: Purchasing set up.");
}

void MyIAPManager::OnInitializeFailed(Platform::StoreFailure reason, const QString& message) {
    Log::Error("OnInitializeFailed: {0}", NameOf(reason));
    if (!message.isEmpty())
        Log::Error("With message: {0}", message);
}

void MyIAPManager::ProcessPurchase(const Platform::StorePurchase& purchase) {
    Log::Info("{0} purchased successfully.", purchase.product.id);
    // The pending flag stays set here, since the server has yet to answer.
    OnPurchaseComplete.Raise(purchase.product.id, purchase.receipt, purchase.transactionId);
    // A redelivered purchase is announced again but not reported as another sale, which would
    // count its revenue twice.
    if (!purchase.redelivered)
        ReportSale(purchase.product);
}

void MyIAPManager::OnPurchaseFailed(const QString& /*productId*/, Platform::StoreFailure reason) {
    Log::Info("OnPurchaseFailed: {0}", NameOf(reason));
    SetPendingPurchase(false);
}

} // namespace Network

/*
 * Simulates an app store whose unfinished purchases survive a restart. InitiatePurchase opens the
 * sheet for a product that Initialize has listed; ConfirmPurchase closes it, enters the
 * transaction in the ledger and posts OnPurchased, while CancelPurchase posts a failure. The
 * ledger holds one JSON object under a single key, which is read, changed and written back as a
 * whole. An entry stays until FinishPurchase removes it, and each successful Initialize raises
 * OnPurchased again for those that are left.
 */
#include "platform/store/LocalStore.h"

#include "engine/async/Dispatcher.h"
#include "platform/storage/KeyValueStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>

namespace Platform {
namespace {

constexpr auto kUnfinishedKey = "UnfinishedPurchases";

struct Listing {
    const char* ending;
    const char* title;
    int cents;
};

/// The catalogue sells every id. It is named and priced by the id's ending, which leaves out the edition's prefix;
/// anything else is the season's pass.
StoreProduct CatalogueProduct(const QString& id) {
    constexpr Listing kListings[] = {
        {"shop_5", "Handful of gems", 499},       {"shop_10", "Pouch of gems", 999},
        {"shop_20", "Sack of gems", 1999},        {"shop_50", "Chest of gems", 4999},
        {"shop_100", "Vault of gems", 9999},      {"starter_1", "Rookie starter bundle", 199},
        {"starter_2", "Pro starter bundle", 499}, {"starter_3", "Legend starter bundle", 999},
        {"daily_1", "Daily offer: small", 199},   {"daily_2", "Daily offer: medium", 499},
        {"daily_3", "Daily offer: large", 999},   {"daily_4", "Daily offer: huge", 1999}};
    constexpr Listing kSeasonPass{"", "Premium rewards for a whole season", 999};

    // No listed ending is the tail of another, so the order of the table doesn't matter: an id
    // that ends in "shop_50" does not match "shop_5" and costs 4999 cents.
    const auto listed =
        std::ranges::find_if(kListings, [&](const Listing& listing) { return id.endsWith(listing.ending); });
    const Listing& listing = listed == std::end(kListings) ? kSeasonPass : *listed;
    return {.id = id, .title = listing.title, .priceInCents = listing.cents, .isoCurrencyCode = "EUR"};
}

QString ToText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

StorePurchase MakePurchase(const QString& productId, const QString& transactionId, bool redelivered) {
    // The payload is JSON text inside the receipt's JSON, so whoever reads the token has to parse
    // twice.
    const QString payload = ToText({{"productId", productId}, {"purchaseToken", transactionId}});
    return {.product = CatalogueProduct(productId),
            .transactionId = transactionId,
            .receipt = ToText({{"Store", "TestStore"}, {"TransactionID", transactionId}, {"Payload", payload}}),
            .redelivered = redelivered};
}

} // namespace

void LocalStore::Initialize(const QStringList& productIds) {
    Engine::Dispatcher::Post(Engine::Bind(this, [this, productIds] {
        // Checked when the task runs, so an outage simulated after the call but before the task
        // still counts.
        if (_outage) {
            OnInitializeFailed.Raise(StoreFailure::PurchasingUnavailable, "The store is out of service");
            return;
        }
        // Refilling the list invalidates the pointers that FindProduct has returned before.
        _products.clear();
        for (const QString& id : productIds) {
            // Empty and repeated ids are skipped, so each product is listed once.
            if (!id.isEmpty() && !FindProduct(id))
                _products.push_back(CatalogueProduct(id));
        }
        OnInitialized.Raise();
        Redeliver();
    }));
}

const StoreProduct* LocalStore::FindProduct(const QString& id) const {
    const auto product = std::ranges::find(_products, id, &StoreProduct::id);
    return product == _products.end() ? nullptr : &*product;
}

void LocalStore::InitiatePurchase(const QString& productId) {
    // The id is checked first: an unknown one is reported as unavailable even while a sheet is
    // open. A second request for a known product leaves the open sheet as it is.
    const StoreProduct* product = FindProduct(productId);
    if (!product) {
        ReportFailure(productId, StoreFailure::ProductUnavailable);
    } else if (_sheetProduct) {
        ReportFailure(productId, StoreFailure::ExistingPurchasePending);
    } else {
        // A copy, so that the sheet keeps its product when a later Initialize refills the list.
        _sheetProduct = *product;
        OnSheetChanged.Raise();
    }
}

void LocalStore::FinishPurchase(const QString& transactionId) {
    QJsonObject purchases = Unfinished();
    // An id that is not in the ledger removes nothing, so finishing twice does no harm.
    purchases.remove(transactionId);
    SetUnfinished(purchases);
}

void LocalStore::ConfirmPurchase() {
    // The sheet is emptied first, so a second confirmation finds no product and records no second
    // payment.
    const std::optional<StoreProduct> product = CloseSheet();
    if (!product)
        return;

    // The payment is on the disk before anyone hears of it, so that no crash can lose it.
    const QString transactionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject purchases = Unfinished();
    purchases.insert(transactionId, product->id);
    SetUnfinished(purchases);
    // SetString leaves the writing to the background; Save waits until it is done.
    _ledger.Save();

    Engine::Dispatcher::Post(Engine::Bind(
        this, [this, purchase = MakePurchase(product->id, transactionId, false)] { OnPurchased.Raise(purchase); }));
}

void LocalStore::CancelPurchase() {
    if (const std::optional<StoreProduct> product = CloseSheet())
        ReportFailure(product->id, StoreFailure::UserCancelled);
}

QStringList LocalStore::UnfinishedTransactions() const {
    return Unfinished().keys();
}

void LocalStore::ReportFailure(const QString& productId, StoreFailure failure) {
    Engine::Dispatcher::Post(
        Engine::Bind(this, [this, productId, failure] { OnPurchaseFailed.Raise(productId, failure); }));
}

std::optional<StoreProduct> LocalStore::CloseSheet() {
    // Emptied before the event, so listeners already see a closed sheet. The event is raised even
    // if no sheet was open.
    std::optional<StoreProduct> product = std::exchange(_sheetProduct, std::nullopt);
    OnSheetChanged.Raise();
    return product;
}

void LocalStore::Redeliver() {
    // The loop works on its own copy, so a listener may call FinishPurchase meanwhile. QJsonObject
    // sorts its keys and the ids are random, so the order says nothing about which purchase came
    // first.
    const QJsonObject purchases = Unfinished();
    for (const QString& transactionId : purchases.keys())
        OnPurchased.Raise(MakePurchase(purchases.value(transactionId).toString(), transactionId, true));
}

QJsonObject LocalStore::Unfinished() const {
    // Text that doesn't parse as a JSON object gives an empty one, so a first run has nothing to
    // deliver.
    return QJsonDocument::fromJson(_ledger.GetString(kUnfinishedKey).toUtf8()).object();
}

void LocalStore::SetUnfinished(const QJsonObject& purchases) {
    _ledger.SetString(kUnfinishedKey, ToText(purchases));
}

} // namespace Platform

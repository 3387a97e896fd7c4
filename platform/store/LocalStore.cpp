#include "platform/store/LocalStore.h"

#include "engine/async/Dispatcher.h"
#include "platform/storage/KeyValueStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr auto kUnfinishedKey = "UnfinishedPurchases";

/// The catalogue sells every id. The first entry whose text the id contains gives the price.
StoreProduct CatalogueProduct(const QString& id) {
    struct Price {
        const char* idPart;
        int cents;
    };
    constexpr std::array kPrices{Price{"shop_100", 9999},   Price{"shop_50", 4999}, Price{"shop_20", 1999},
                                 Price{"shop_10", 999},     Price{"shop_5", 499},   Price{"bundle_starter", 299},
                                 Price{"bundle_daily", 399}};
    constexpr int kDefaultCents = 799;

    const auto price = std::ranges::find_if(kPrices, [&id](const Price& entry) { return id.contains(entry.idPart); });
    return {.id = id, .priceInCents = price == kPrices.end() ? kDefaultCents : price->cents, .isoCurrencyCode = "EUR"};
}

QString ToText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

StorePurchase MakePurchase(const QString& productId, const QString& transactionId, bool redelivered) {
    const QString payload = ToText({{"productId", productId}, {"purchaseToken", transactionId}});
    return {.product = CatalogueProduct(productId),
            .transactionId = transactionId,
            .receipt = ToText({{"Store", "TestStore"}, {"TransactionID", transactionId}, {"Payload", payload}}),
            .redelivered = redelivered};
}

} // namespace

void LocalStore::Initialize(const QStringList& productIds) {
    Engine::Dispatcher::Post(Engine::Bind(this, [this, productIds] {
        if (_outage) {
            OnInitializeFailed.Raise(StoreFailure::PurchasingUnavailable, "The store is out of service");
            return;
        }
        _products.clear();
        for (const QString& id : productIds) {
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
    const StoreProduct* product = FindProduct(productId);
    if (!product) {
        ReportFailure(productId, StoreFailure::ProductUnavailable);
    } else if (_sheetProduct) {
        ReportFailure(productId, StoreFailure::ExistingPurchasePending);
    } else {
        _sheetProduct = *product;
        OnSheetChanged.Raise();
    }
}

void LocalStore::FinishPurchase(const QString& transactionId) {
    QJsonObject purchases = Unfinished();
    purchases.remove(transactionId);
    SetUnfinished(purchases);
}

void LocalStore::ConfirmPurchase() {
    const std::optional<StoreProduct> product = CloseSheet();
    if (!product)
        return;

    // The payment is on the disk before anyone hears of it, so that no crash can lose it.
    const QString transactionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QJsonObject purchases = Unfinished();
    purchases.insert(transactionId, product->id);
    SetUnfinished(purchases);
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
    std::optional<StoreProduct> product = std::exchange(_sheetProduct, std::nullopt);
    OnSheetChanged.Raise();
    return product;
}

void LocalStore::Redeliver() {
    const QJsonObject purchases = Unfinished();
    for (const QString& transactionId : purchases.keys())
        OnPurchased.Raise(MakePurchase(purchases.value(transactionId).toString(), transactionId, true));
}

QJsonObject LocalStore::Unfinished() const {
    return QJsonDocument::fromJson(_ledger.GetString(kUnfinishedKey).toUtf8()).object();
}

void LocalStore::SetUnfinished(const QJsonObject& purchases) {
    _ledger.SetString(kUnfinishedKey, ToText(purchases));
}

} // namespace Platform

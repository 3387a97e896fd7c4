#pragma once

#include "engine/Event.h"

#include <QStringList>

#include <vector>

namespace Platform {

/// What the store's catalogue lists of a product.
struct StoreProduct {
    QString id;
    QString title; ///< As the store's listing names it, in the listing's language.
    int priceInCents = 0;
    QString isoCurrencyCode;

    [[nodiscard]] double LocalizedPrice() const { return priceInCents / 100.0; }
};

/// A paid purchase. Its receipt and transaction id are secrets: keep them out of the log.
struct StorePurchase {
    StoreProduct product;
    QString transactionId;
    QString receipt;          ///< A JSON object with "Store", "TransactionID" and "Payload".
    bool redelivered = false; ///< Paid in an earlier run and never finished.
};

enum class StoreFailure { PurchasingUnavailable, ProductUnavailable, ExistingPurchasePending, UserCancelled };

QString NameOf(StoreFailure failure);

/// The app store, which sells consumables. Main thread only; no event is raised within the call that causes it.
class StoreService {
public:
    virtual ~StoreService() = default;

    /// Looks the products up in the catalogue. After `OnInitialized`, every unfinished purchase is delivered again.
    virtual void Initialize(const QStringList& productIds) = 0;

    [[nodiscard]] virtual const std::vector<StoreProduct>& Products() const = 0;
    /// Null for an id that the store does not sell.
    [[nodiscard]] virtual const StoreProduct* FindProduct(const QString& id) const = 0;

    /// Ends in `OnPurchased` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const QString& productId) = 0;
    /// Tells the store that the goods have arrived, so that it does not deliver the purchase again.
    virtual void FinishPurchase(const QString& transactionId) = 0;

    Engine::Event<> OnInitialized;
    Engine::Event<StoreFailure, QString /*message*/> OnInitializeFailed;
    Engine::Event<StorePurchase> OnPurchased;
    Engine::Event<QString /*productId*/, StoreFailure> OnPurchaseFailed;
};

StoreService& Store();

} // namespace Platform

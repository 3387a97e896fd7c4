/*
 * Looks up a product in the store and writes its price as text, asking the manager for the store
 * anew on each call.
 */
#include "ui/meta/shop/StorePrices.h"

#include "network/MyIAPManager.h"
#include "network/StateManager.h"
#include "ui/localization/format/Numbers.h"

namespace UI::Meta::StorePrices {

const Platform::StoreService* Collection() {
    const auto& manager = Network::StateManager::Instance().IAPManager;
    return manager ? manager->getController() : nullptr;
}

std::optional<QString> Find(const Platform::StoreService* collection, const QString& productId) {
    constexpr int kDecimals = 2;

    // A missing collection and an unknown product end in the same empty result, so callers need
    // only one fallback.
    const Platform::StoreProduct* product = collection ? collection->FindProduct(productId) : nullptr;
    if (!product)
        return std::nullopt;
    return Numbers::Fixed(product->LocalizedPrice(), kDecimals) + ' ' + product->isoCurrencyCode;
}

} // namespace UI::Meta::StorePrices

#pragma once

#include <QString>

#include <optional>

namespace Platform {
class StoreService;
}

namespace UI::Meta::StorePrices {

/// The store's product collection; null until the store is initialised.
const Platform::StoreService* Collection();

/// A price such as "4.99 EUR", or none without a collection or when it lacks the product.
std::optional<QString> Find(const Platform::StoreService* collection, const QString& productId);

} // namespace UI::Meta::StorePrices

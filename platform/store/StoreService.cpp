/*
 * Gives each store failure the text of its enumerator.
 */
#include "platform/store/StoreService.h"

namespace Platform {

QString NameOf(StoreFailure failure) {
    switch (failure) {
    case StoreFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreFailure::ProductUnavailable:
        return "ProductUnavailable";
    case StoreFailure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case StoreFailure::UserCancelled:
        return "UserCancelled";
    }
    // Reached only by a value outside the enum; without a default label, compilers can warn of a
    // missing case.
    return "Unknown";
}

} // namespace Platform

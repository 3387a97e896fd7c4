#pragma once

#include "engine/Event.h"
#include "platform/store/StoreService.h"

namespace Config {
struct GameConfigSettings;
}

namespace Network {

/// Registers the shop's products with the app store and announces what the player has paid for.
class MyIAPManager : public QObject {
public:
    /// The store has taken a payment, now or in an earlier run. The server has yet to confirm it.
    static inline Engine::Event<QString /*productId*/, QString /*receipt*/, QString /*transactionId*/>
        OnPurchaseComplete;
    /// The server did not confirm a store purchase. The store delivers it again at the next start, unless the server
    /// refused it for good or had confirmed it before.
    static inline Engine::Event<QString /*productId*/> OnPurchaseUnconfirmed;
    /// Raised by every `SetPendingPurchase`, also when nothing changes.
    static inline Engine::Event<bool> OnPendingPurchaseStatusChange;

    /// True from a purchase's start until the store has refused it or the server has answered.
    static bool PendingPurchase() { return _pendingPurchace; }
    static void SetPendingPurchase(bool pending);

    /// For developers: a purchase without the store, which fails one time in three.
    static void SimulatePurchase(const QString& id);

    explicit MyIAPManager(const Config::GameConfigSettings& settings);

    /// Null until the store is initialised, and for good if that fails.
    Platform::StoreService* getController() const { return _controller; }

    /// Call it once the server has credited the purchase. Until then the store delivers it again at every start.
    void FinishPurchase(const QString& transactionId);

private:
    void AddProduct(int key, const QString& id);
    void AddOffer(int key, const std::string& id);
    void PacksAdder();

    void OnInitialized();
    void OnInitializeFailed(Platform::StoreFailure reason, const QString& message);
    void ProcessPurchase(const Platform::StorePurchase& purchase);
    void OnPurchaseFailed(const QString& productId, Platform::StoreFailure reason);

    static inline bool _pendingPurchace = false;

    Platform::StoreService* _controller = nullptr;
    QStringList _productIds;
};

} // namespace Network

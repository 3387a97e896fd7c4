#pragma once

#include "platform/store/StoreService.h"

#include <QObject>

#include <optional>

class QJsonObject;

namespace Platform {

class KeyValueStore;

/// A store that takes no money: each purchase waits on a test-purchase sheet until it is confirmed or cancelled.
class LocalStore final : public QObject, public StoreService {
public:
    /// `ledger` keeps the unfinished purchases between runs.
    explicit LocalStore(KeyValueStore& ledger) : _ledger(ledger) {}

    void Initialize(const QStringList& productIds) override;
    [[nodiscard]] const std::vector<StoreProduct>& Products() const override { return _products; }
    [[nodiscard]] const StoreProduct* FindProduct(const QString& id) const override;
    void InitiatePurchase(const QString& productId) override;
    void FinishPurchase(const QString& transactionId) override;

    /// The product that the sheet shows; none while it is closed.
    [[nodiscard]] const std::optional<StoreProduct>& SheetProduct() const { return _sheetProduct; }
    void ConfirmPurchase();
    void CancelPurchase();

    [[nodiscard]] QStringList UnfinishedTransactions() const;
    /// Makes a later `Initialize` fail.
    void SimulateOutage() { _outage = true; }

    Engine::Event<> OnSheetChanged;

private:
    void ReportFailure(const QString& productId, StoreFailure failure);
    std::optional<StoreProduct> CloseSheet();
    void Redeliver();

    /// Product ids by transaction id.
    [[nodiscard]] QJsonObject Unfinished() const;
    void SetUnfinished(const QJsonObject& purchases);

    KeyValueStore& _ledger;
    std::vector<StoreProduct> _products;
    std::optional<StoreProduct> _sheetProduct;
    bool _outage = false;
};

} // namespace Platform

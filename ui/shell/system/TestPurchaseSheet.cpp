/*
 * Mirrors the local store's open purchase on a sheet and keeps no state of its own. The buttons
 * call straight into the store, and the store's change event leads back to `Render`, which reads
 * the product afresh and shows or hides the sheet.
 */
#include "ui/shell/system/TestPurchaseSheet.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "platform/Services.h"
#include "ui/kit/KitAssets.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Numbers.h"

namespace UI {
namespace {

struct Goods {
    QString name;
    QString icon;
};

// Matches a part of the id, in this order: "shop_2" gives the gems. An id that matches none of the
// parts is shown as the season pass, so a new kind of product needs its own case here.
Goods GoodsOf(const QString& productId) {
    if (productId.contains("shop_"))
        return {Term("system.store.gems"), "gem"};
    if (productId.contains("bundle_starter"))
        return {Term("system.store.starterBundle"), "chest"};
    if (productId.contains("bundle_daily"))
        return {Term("system.store.dailyOffer"), "gift"};
    return {Term("system.store.seasonPass"), "ticket"};
}

} // namespace

void TestPurchaseSheet::Created() {
    Platform::LocalStore& store = Platform::Services::Current().store;
    store.OnSheetChanged.Subscribe(this, &TestPurchaseSheet::Render);
    Find<Engine::Button>("Sheet/BuyButton")->OnClick.Subscribe(&store, &Platform::LocalStore::ConfirmPurchase);
    Find<Engine::Button>("Sheet/CancelButton")->OnClick.Subscribe(&store, &Platform::LocalStore::CancelPurchase);
    // A purchase may already be open by now, and its change event would have come before the
    // subscription.
    Render();
}

void TestPurchaseSheet::Render() {
    constexpr int kPriceDecimals = 2;

    const auto& product = Platform::Services::Current().store.SheetProduct();
    Engine::SetActive(Find("Sheet"), product.has_value());
    if (!product)
        return;

    const Goods goods = GoodsOf(product->id);
    Find<Engine::Picture>("Sheet/Picture")->SetSource(KitAssets::icon(goods.icon));
    Find<Engine::Label>("Sheet/Name")->SetText(goods.name);
    // The title and the currency code are product data and the label reads markup, so both are
    // escaped to appear as written.
    Find<Engine::Label>("Sheet/ProductTitle")->SetText(Engine::RichText::Escaped(product->title));
    Find<Engine::Label>("Sheet/Price")
        ->SetText(Engine::RichText::Escaped(Numbers::Fixed(product->LocalizedPrice(), kPriceDecimals) + ' ' +
                                            product->isoCurrencyCode));
}

} // namespace UI

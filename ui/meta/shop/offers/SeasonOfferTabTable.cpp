/*
 * Writes one offer's goods, value and price onto its card and passes taps on the card to the price
 * button. The public fields must be filled before Render, which only reads them.
 */
#include "ui/meta/shop/offers/SeasonOfferTabTable.h"

#include "engine/widgets/Button.h"
#include "network/MyIAPManager.h"
#include "ui/localization/Terms.h"
#include "ui/meta/shop/ProductButton.h"
#include "ui/meta/shop/ShopLabels.h"

namespace UI::Meta {

void SeasonOfferTabTable::Render() {
    QStringList rewards;
    if (energy > 0)
        rewards.append(EnergyText(energy));
    if (gems > 0)
        rewards.append(GemsText(gems));
    LabelAt(Item(), "Header/Value")->SetText(rewards.join('\n'));
    LabelAt(Item(), "Sticker/Value")->SetText(QString::number(value) + "x\n" + Term("misc.value"));
    LabelAt(Item(), "PriceButton")->SetText(price);

    QQuickItem* icons = Find("Content");
    // Rendering can happen again on the same card, so the old picture goes first.
    Engine::DestroyChildren(icons);
    Engine::Instantiate(offerIconPrefab, icons);
}

void SeasonOfferTabTable::Created() {
    button = Find<ProductButton>("PriceButton");
    Find<Engine::Button>()->OnClick.Subscribe(this, &SeasonOfferTabTable::OnCardClicked);
}

void SeasonOfferTabTable::OnCardClicked() {
    // SeasonOfferTab deactivates the button of a sold offer, which makes the whole card inert.
    if (Engine::IsActiveSelf(button->Item()) && !Network::MyIAPManager::PendingPurchase())
        button->Find<Engine::Button>()->Click();
}

} // namespace UI::Meta

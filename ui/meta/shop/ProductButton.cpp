/*
 * Turns a click on a store button into an event carrying the product id, and follows the state of
 * pending purchases.
 */
#include "ui/meta/shop/ProductButton.h"

#include "engine/geometry/CanvasGroup.h"
#include "engine/widgets/Button.h"
#include "network/MyIAPManager.h"
#include "ui/shell/util/Collections.h"

namespace UI::Meta {

namespace {

constexpr double kPendingAlpha = 0.5;

} // namespace

std::optional<int> ProductButton::KeyOf(const QString& productId) {
    // KeyByValue is reached only for an id that is present, so it need not cope with a missing
    // one.
    if (!Products.values().contains(productId))
        return std::nullopt;
    return KeyByValue(Products.toStdMap(), productId);
}

void ProductButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &ProductButton::OnClick);
    Network::MyIAPManager::OnPendingPurchaseStatusChange.Subscribe(this, &ProductButton::ShowPending);
    // The event reports changes only, so a purchase already pending at creation has to be asked
    // for.
    ShowPending(Network::MyIAPManager::PendingPurchase());
}

void ProductButton::OnClick() {
    // Looked up at the click, so the products may be registered after the button is made. An
    // unregistered key is logged and raises nothing.
    if (Products.contains(product))
        OnProductButtonClicked.Raise(Products.value(product));
    else
        Engine::Log::Warning("SHOP: Product NO.{0} not found...", product);
}

void ProductButton::ShowPending(bool pending) {
    auto* group = Find<Engine::CanvasGroup>();
    group->SetAlpha(pending ? kPendingAlpha : 1);
    group->SetInteractable(!pending);
}

} // namespace UI::Meta

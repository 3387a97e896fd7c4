#include "ui/meta/shop/EnergyButton.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"
#include "ui/meta/shop/ShopLabels.h"

namespace UI::Meta {

void EnergyButton::Offer(int energy, int gems) {
    value = energy;
    price = gems;
    LabelAt(Item(), "Header")->SetText(EnergyText(energy));
    LabelAt(Item(), "Button")->SetText(GemsText(gems));
}

void EnergyButton::Created() {
    // The picture is read at the click, because the low-energy popup changes it with every offer.
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        OnEnergyProductButtonClicked.Raise(product, Find<Engine::Picture>("Picture")->Source(), value, price);
    });
}

} // namespace UI::Meta

#pragma once

#include "engine/scene/Component.h"
#include "ui/meta/shop/EnergyProduct.h"

#include <QUrl>

namespace UI::Meta {

/// Stands on the button of an energy pack, which has a child "Picture".
class EnergyButton : public Engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// An `EnergyProduct`.
    Q_PROPERTY(int product READ ProductIndex WRITE SetProductIndex)

public:
    static inline Engine::Event<EnergyProduct, QUrl /*picture*/, int /*value*/, int /*price*/>
        OnEnergyProductButtonClicked;

    EnergyProduct product = EnergyProduct::Energy_shop_pack1;
    /// In gems.
    int price = 0;
    /// The energy that the pack gives.
    int value = 0;

    int ProductIndex() const { return static_cast<int>(product); }
    void SetProductIndex(int index) { product = static_cast<EnergyProduct>(index); }

    /// Takes a pack's terms and writes them on the labels under "Header" and "Button".
    void Offer(int energy, int gems);

private:
    void Created() override;
};

} // namespace UI::Meta

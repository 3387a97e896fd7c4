#pragma once

#include <QString>

namespace UI::Meta {

/// The energy packs that gems buy, in the order of the rules' list.
enum class EnergyProduct {
    Energy_shop_pack1,
    Energy_shop_pack2,
    Energy_shop_pack3,
    Energy_shop_pack4,
    Energy_shop_pack5,
};

/// The value's name, which is the product id that the server knows.
inline QString NameOf(EnergyProduct product) {
    return QStringLiteral("Energy_shop_pack%1").arg(static_cast<int>(product) + 1);
}

} // namespace UI::Meta

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shop

PackCard {
    id: root

    // The pack's position, from 0.
    property int pack: 0

    picture: Qt.resolvedUrl(`art/energy-${root.pack + 1}.svg`)
    priceTone: Theme.primary

    EnergyButton { product: root.pack }
}

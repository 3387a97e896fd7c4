pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shop

// Lies above the popups. Prizes fly from the middle of the screen to the counters of the top bar.
Item {
    id: root

    property Item energyCounter
    property Item gemCounter

    objectName: "ShopEffect"
    anchors.fill: parent

    component EnergyFlight: RewardFlight {
        anchors.centerIn: parent
        visible: false
        icon: "energy"
        target: root.energyCounter
    }

    component GemFlight: RewardFlight {
        anchors.centerIn: parent
        visible: false
        icon: "gem"
        target: root.gemCounter
    }

    ShopEffect {
        energyParticle: energyIcons
        gemParticle: gemIcons
        energyParticleLevel: energyLevel
        gemParticleLevel: gemLevel
        energyShop: energyPack
        gemShop: gemPack
    }

    EnergyFlight { id: energyIcons }
    GemFlight { id: gemIcons }
    EnergyFlight { id: energyLevel; duration: 0.6 }
    GemFlight { id: gemLevel; duration: 0.6 }
    EnergyFlight { id: energyPack; duration: 1 }
    GemFlight { id: gemPack; duration: 1 }
}

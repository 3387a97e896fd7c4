pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell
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

    // A flash as a pack's burst begins, and three more icons that strike its counter.
    component PackFlight: Item {
        id: origin

        required property RewardFlight emitter
        readonly property bool playing: origin.emitter.visible

        anchors.centerIn: parent
        onPlayingChanged: if (origin.playing && origin.emitter.target) flight.FromTo()

        VFX_From_To {
            id: flight

            originDestination: origin
            destination: origin.emitter.target
            amount: 3
            time: 0.37
            spread: 1.5
            iconPrefab: Component { Icon { name: origin.emitter.icon } }
            explosionPrefab: Component { Burst { playOnShow: true } }
            startParticles: Component { Burst { playOnShow: true; reach: Theme.iconSize } }
        }
    }

    ShopEffect {
        // Energy: the one whose emitters the social offers borrow.
        effectType: 1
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
    PackFlight { emitter: energyPack }
    PackFlight { emitter: gemPack }
}

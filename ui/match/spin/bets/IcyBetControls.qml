import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Spin

BetControlsView {
    id: root

    BetControlsDrovaline {
        giftSubScreen: root.giftSubScreen
        snowFreeze: frost
        snowHolder: sky
        snowTemplate01: Snowfall {}
        snowTemplate02: Snowfall {
            rate: 30
            style.picture: Theme.art("dot")
            style.size: 14
            style.sizeVariation: 7
        }
    }

    Picture {
        id: frost

        objectName: "SnowFreeze"
        visible: false
        anchors.fill: parent
        z: -1
        aspect: Picture.Stretch
        source: "../art/frost.svg"
        opacity: 0

        Animator {
            NumberAnimation { objectName: "freezeAnim"; target: frost; property: "opacity"; to: 1; duration: Theme.slow }
            NumberAnimation { objectName: "freezeAnimStop"; target: frost; property: "opacity"; to: 0; duration: 2000 }
        }
    }

    // The snow starts 236 to the left of this point and 201 above it.
    Item {
        id: sky

        objectName: "SnowHolder"
        x: root.width / 2 + 236
    }
}

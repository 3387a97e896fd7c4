import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

PopupContent {
    objectName: "EnergyRefill"

    RewardStrip {
        height: 700
        clip: true

        Rays {
            anchors.centerIn: picture
            width: 1000
        }

        Picture {
            id: picture

            objectName: "Picture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.largeGap
            width: 460
            height: 460

            Sparkles { anchors.fill: parent }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 530
            spacing: Theme.smallGap

            Headline { objectName: "Value"; height: bolt.height; fontSize: Theme.displaySize }
            Icon { id: bolt; name: "energy"; size: 130 }
        }
    }

    PopupText { text: Terms.t("misc.popups.energyRefill.question"); height: 120 }
    PopupButton { objectName: "Purchase"; icon: "gem"; iconAfter: true; fontSize: Theme.headlineSize }
}

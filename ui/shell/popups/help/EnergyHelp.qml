import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shell

HelpBubble {
    objectName: "EnergyHelperPopup"
    pointsAt: 380

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Icon { id: bolt; name: "energy"; size: 140 }
        Headline { height: bolt.height; color: Theme.gold; text: Terms.t("misc.energy") }
    }

    RewardStrip {
        id: table

        readonly property real line: 96

        height: 2 * table.line + 2 * Theme.gap

        Icon { x: Theme.gap; y: Theme.gap + 8; name: "energy-recharge"; size: 80 }
        Icon { x: Theme.gap; y: Theme.gap + 8 + table.line; name: "energy-cap"; size: 80 }
        Body { objectName: "Info"; x: 128; y: Theme.gap; width: 480; height: table.line }
        Body { x: 128; y: Theme.gap + table.line; width: 480; height: table.line; text: Terms.t("misc.popups.energyHelp.cap") }

        Headline {
            objectName: "Values"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            width: 160
            height: table.height
            fontSize: Theme.buttonSize
            lineHeight: table.line / Theme.buttonSize
            horizontalAlignment: Qt.AlignRight
        }
    }

    PopupButton {
        objectName: "Button"
        width: 560
        tone: Theme.primary
        icon: "shop"
        text: Terms.t("misc.popups.energyHelp.getMore")

        BarButton { selectable: false }
        ClosePopupButton {}
    }
}

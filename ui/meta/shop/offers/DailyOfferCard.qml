import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

TapArea {
    id: root

    // The picture stands beside the amounts instead of below them.
    property bool wide: false
    readonly property real inset: 18

    height: root.wide ? 320 : 560
    visible: false

    SeasonOfferTabTable {}

    Panel {
        anchors.fill: parent
        tone: Theme.goldPanel
    }

    Shine {
        anchors.centerIn: icons
        width: 320
    }

    Well {
        id: header

        objectName: "Header"
        x: root.wide ? root.width * 0.6 : root.inset
        y: root.inset
        width: root.width - x - root.inset
        height: root.wide ? 150 : 130
        color: Theme.faded(Theme.goldPanel.lip, 0.55)

        Headline {
            objectName: "Value"
            anchors.fill: parent
            fontSize: root.wide ? Theme.buttonSize : Theme.titleSize
            lineHeight: 1.1
        }
    }

    Item {
        id: icons

        objectName: "Content"
        x: root.wide ? 70 : Theme.panelLip
        y: root.wide ? root.inset : 200
        width: root.wide ? 530 : root.width - 2 * x
        height: root.wide ? 280 : 220
    }

    ValueSticker {
        objectName: "Sticker"
        x: root.wide ? -Theme.smallGap : root.width - width + Theme.smallGap
        y: root.wide ? -Theme.smallGap : 126
        width: root.wide ? 156 : 134
    }

    GameButton {
        id: price

        objectName: "PriceButton"
        x: header.x
        y: root.height - height - root.inset - Theme.panelLip
        width: header.width
        height: 108
        padding: Theme.smallGap
        tone: Theme.confirm

        CanvasGroup {}
        ProductButton {}
    }

    Well {
        anchors.fill: price
        visible: !price.visible

        Title {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            horizontalAlignment: Qt.AlignHCenter
            fontSize: Theme.bodySize
            text: Terms.t("game.shop.soldOut")
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

// Hidden until the server has named a bundle.
TapArea {
    id: root

    objectName: "StarterBundleOffer"
    x: Theme.margin
    width: (root.parent?.width ?? 0) - 2 * x
    height: 640
    visible: false

    component Goods: Picture {
        y: 116
        width: 290
        height: 290

        Shine {
            anchors.centerIn: parent
            z: -1
            width: 440
        }
    }

    component Amount: Headline {
        y: 396
        width: 380
        height: 84
        fontSize: Theme.headlineSize
    }

    CanvasGroup {}
    ProductButton {}

    Panel {
        anchors.fill: parent
        anchors.topMargin: Theme.largeGap
        radius: Theme.largeRadius
        tone: Theme.premiumPanel
        rimColor: Theme.gold
        rimWidth: 6
    }

    Goods { id: energy; objectName: "EnergyImage"; x: root.width * 0.28 - width / 2 }
    Goods { id: gems; objectName: "GemsImage"; x: root.width * 0.72 - width / 2 }
    Amount { objectName: "EnergyValue"; anchors.horizontalCenter: energy.horizontalCenter }
    Amount { objectName: "GemsValue"; anchors.horizontalCenter: gems.horizontalCenter }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 230
        name: "plus"
        size: 96
    }

    Sparkles {
        anchors.fill: parent
        anchors.margins: Theme.iconSize
    }

    Ribbon {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 680
        height: 104
        tone: Theme.primary
        text: Terms.t("game.shop.starterBundle")
    }

    ValueSticker {
        objectName: "15Valuetag"
        x: root.width - width + Theme.smallGap
        y: Theme.smallGap
        width: 190
    }

    PriceTag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - Theme.margin
        width: 480
        height: 120
        label.fontSize: Theme.buttonSize
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

Item {
    id: root

    objectName: "LowEnergyPopup"
    anchors.fill: parent
    opacity: 0
    enabled: false

    CanvasGroup {}

    LowEnergyPopup {
        closeButton: close
        closeButton2: later
        purchaseButton: refill
    }

    Dim {}

    PopupFrame {
        id: body

        objectName: "popupbody"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.gap
        width: 960
        height: 1800
        scale: root.enabled ? 1 : 0.8
        title: Terms.t("game.lowEnergy.title")
        titleTone: Theme.danger

        Behavior on scale {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
        }

        CloseButton { id: close }

        Column {
            id: offers

            x: 40
            y: body.contentTop
            width: body.width - 2 * x
            spacing: Theme.gap

            Well {
                width: offers.width
                height: 280

                Picture {
                    x: Theme.gap
                    y: Theme.smallGap
                    width: 256
                    height: 256
                    rotation: -6
                    source: "../art/empty-battery.svg"
                }

                Title {
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    anchors.leftMargin: 300
                    wrap: true
                    horizontalAlignment: Qt.AlignHCenter
                    text: Terms.t("game.lowEnergy.message")
                }
            }

            Row {
                id: cards

                readonly property real cardWidth: (offers.width - cards.spacing) / 2

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                EnergyPackCard { objectName: "Tab85"; width: cards.cardWidth; height: 600 }

                VideoCard {
                    id: video

                    objectName: "Tab10"
                    width: cards.cardWidth
                    height: 600

                    // Here the header holds the bare number.
                    Icon {
                        x: (video.width + video.amountWidth) / 2
                        y: 30
                        name: "energy"
                        size: Theme.smallIconSize
                    }
                }
            }

            GameButton {
                id: refill

                objectName: "RefillButton"
                width: offers.width
                height: 150
                icon: "energy-recharge"
                text: Terms.t("game.lowEnergy.refill")
            }

            SeasonPassOfferCard { width: offers.width }
        }

        GameButton {
            id: later

            objectName: "LaterButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.height - height - 56
            width: 440
            height: Theme.touchSize
            tone: Theme.neutral
            text: Terms.t("game.lowEnergy.later")
        }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.SeasonPass
import Pitchhaven.Shop

Item {
    id: root

    readonly property bool shown: Presence.shown

    component Perk: Well {
        id: perk

        property alias icon: icon.name
        property string key

        width: parent.width
        height: 112
        radius: Theme.smallRadius

        Icon { id: icon; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter }
        Body { x: 136; width: perk.width - x - Theme.gap; height: perk.height; text: Terms.t(perk.key); wrap: true }
    }

    objectName: "BuyPopup"
    anchors.fill: parent
    visible: false

    BuyPopupRemote {}
    PopIn { item: frame }
    Dim { anchors.topMargin: -1000; anchors.bottomMargin: -1000 }

    PopupFrame {
        id: frame

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.largeGap
        height: column.y + column.height + Theme.largeGap + frame.lip
        tone: Theme.premiumPanel
        titleTone: Theme.primary
        title: Terms.t("game.pages.seasonPass")

        PopupContent {
            id: column

            x: Theme.margin
            y: frame.contentTop
            spacing: Theme.smallGap + 4

            Item {
                width: column.width
                height: 370

                Rays { anchors.centerIn: parent; width: 620; opacity: 0.6 }
                PassArt {
                    anchors.centerIn: parent
                    width: 540

                    SequentialAnimation on rotation {
                        running: root.shown
                        loops: Animation.Infinite

                        NumberAnimation { to: 3; duration: 2 * Theme.slow; easing.type: Easing.InOutSine }
                        NumberAnimation { to: -3; duration: 2 * Theme.slow; easing.type: Easing.InOutSine }
                    }
                }
                Sparkles { anchors.fill: parent }
            }

            Headline { objectName: "Season"; width: column.width; color: Theme.gold }
            Perk { icon: "chest-open"; key: "game.seasonPassScreen.popup.premiumRewards" }
            Perk { icon: "energy-recharge"; key: "game.seasonPassScreen.popup.energy" }
            Perk { icon: "emoji"; key: "game.seasonPassScreen.popup.emojis" }
            Item { width: 1; height: Theme.smallGap }

            PopupButton {
                objectName: "Buy"
                text: Terms.t("misc.buy")

                CanvasGroup {}
                ProductButton { product: ProductButton.SeasonPassIndex }
            }
        }

        CloseButton { objectName: "Close" }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

Item {
    id: root

    component Face: Item {
        property alias icon: icon.name

        anchors.fill: parent

        Image { x: -10; y: -10; width: 220; height: 220; opacity: 0.5; source: Theme.art("glow") }
        Icon { id: icon; x: Theme.gap; y: Theme.gap; size: 152 }
    }

    objectName: "Banner"
    height: 212

    Panel {
        objectName: "Strip"
        anchors.fill: parent
        tone: claimed.visible ? Theme.confirmPanel : Theme.premiumPanel

        Face {
            objectName: "RedeemState"
            icon: "gift"

            Body {
                x: 196
                y: 20
                width: 380
                height: 92
                wrap: true
                text: Terms.t("game.referralsScreen.redeem.prompt")
            }
            Headline { objectName: "Reward"; x: 196; y: 108; width: 380; horizontalAlignment: Qt.AlignLeft }
            GameButton {
                objectName: "Claim"
                x: 590
                y: 38
                width: 290
                text: Terms.t("game.referralsScreen.redeem.button")
            }
        }

        Face {
            id: claimed

            objectName: "ClaimedState"
            icon: "chest-open"
            visible: false

            Body { x: 196; y: 34; width: 680; text: Terms.t("game.referralsScreen.claimed") }
            Headline {
                objectName: "Player"
                x: 196
                y: 88
                width: 680
                color: Theme.gold
                horizontalAlignment: Qt.AlignLeft
            }
            Sparkles { anchors.fill: parent }
        }

        Face {
            objectName: "NeutralState"
            icon: "heart"
            visible: false

            Headline {
                x: 196
                width: 680
                height: 200
                fontSize: Theme.buttonSize
                horizontalAlignment: Qt.AlignLeft
                wrap: true
                text: Terms.t("game.referralsScreen.neutral")
            }
        }

        TapArea {
            objectName: "InfoButton"
            x: root.width - width - Theme.panelLip
            y: 42
            width: Theme.touchSize
            height: Theme.touchSize

            Icon { anchors.centerIn: parent; name: "info" }
        }
    }
}

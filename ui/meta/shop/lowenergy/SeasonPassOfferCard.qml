import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

Panel {
    id: root

    objectName: "SeasonPassOffer"
    height: 376
    tone: Theme.premiumPanel
    rimColor: Theme.gold
    rimWidth: 5

    Shine {
        anchors.centerIn: ticket
        width: 350
    }

    Icon {
        id: ticket

        x: Theme.largeGap
        y: 56
        name: "ticket"
        size: 256
        rotation: -8

        Sparkles { anchors.fill: parent }
    }

    Column {
        x: 340
        y: Theme.gap
        width: root.width - x - Theme.margin
        spacing: Theme.panelLip

        Headline {
            width: parent.width
            height: 72
            fontSize: Theme.buttonSize
            color: Theme.gold
            text: Terms.t("game.lowEnergy.pass")
        }

        Body {
            width: parent.width
            height: 108
            wrap: true
            horizontalAlignment: Qt.AlignHCenter
            text: Terms.t("game.lowEnergy.passBenefit")
        }

        GameButton {
            objectName: "BuyButton"
            width: parent.width
            height: Theme.touchSize
            tone: Theme.confirm
            text: Terms.t("game.seasonPassScreen.ticket.buy")

            CanvasGroup {}
            ProductButton { product: ProductButton.SeasonPassIndex }
        }
    }
}

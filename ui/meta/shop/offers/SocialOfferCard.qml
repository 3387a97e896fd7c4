import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

Panel {
    id: root

    objectName: "SocialOffer"
    x: Theme.margin
    width: (root.parent?.width ?? 0) - 2 * x
    height: 208
    tone: Theme.ownPanel

    ShopEffect {}
    SCNoffer { sprDiscord: Theme.icon("chat") }

    Shine {
        anchors.centerIn: logo
        width: 200
    }

    Picture {
        id: logo

        objectName: "SClogo"
        x: Theme.margin
        y: 28
        width: 144
        height: 144
        source: Theme.icon("community")
    }

    Headline {
        id: title

        x: 204
        y: 18
        width: visit.x - x - Theme.gap
        height: 64
        horizontalAlignment: Qt.AlignLeft
        fontSize: Theme.titleSize
        color: Theme.gold
        text: Terms.t("game.shop.social.title")
    }

    Body {
        objectName: "SubTitle"
        x: title.x
        y: 82
        width: title.width
        height: 100
        wrap: true
        fontSize: Theme.captionSize + 2

        LocalizedText { key: "game.shop.social.group" }
    }

    GameButton {
        id: visit

        objectName: "Button"
        x: root.width - width - 76
        y: 46
        width: 250
        height: 116
        tone: Theme.confirm
        text: Terms.t("game.shop.social.visit")
    }

    CloseButton {
        objectName: "X"
        x: root.width - width + Theme.smallGap
        y: -Theme.smallGap
        width: 72
        height: 76
    }
}

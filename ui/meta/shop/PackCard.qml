import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

// A pack at a price. It cannot be bought until the shop has written its amount.
ShopCard {
    id: root

    property Tone priceTone: Theme.confirm

    interactable: root.amount !== ""

    PriceTag {
        id: price

        x: root.inset
        y: root.height - height - root.inset - Theme.panelLip
        width: root.width - 2 * x
        tone: root.interactable ? root.priceTone : Theme.disabled

        Headline {
            anchors.fill: price.label
            visible: !root.interactable
            fontSize: Theme.bodySize
            text: Terms.t("game.shop.unavailable")
        }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Emoji

FramedPopup {
    id: root

    objectName: "EmojiOffer"
    title: Terms.t("game.homeScreen.inningSubScreen.emojis.seasonPass")
    titleTone: Theme.premium
    tone: Theme.premiumPanel

    Item {
        width: parent.width
        height: 300

        Rays { anchors.centerIn: parent; width: 520; height: width }
        Picture { x: 40; y: 130; width: 130; height: width; rotation: -18; source: "art/love.svg" }
        Picture { x: 170; y: 30; width: 140; height: width; rotation: -9; source: "art/fire.svg" }
        Picture { x: parent.width - 310; y: 30; width: 140; height: width; rotation: 9; source: "art/crown.svg" }
        Picture { x: parent.width - 170; y: 130; width: 130; height: width; rotation: 18; source: "art/rocket.svg" }
        Icon { anchors.centerIn: parent; name: "ticket"; size: 260 }
        Sparkles { anchors.fill: parent }
    }

    PopupText {
        LocalizedText { key: "game.homeScreen.inningSubScreen.emojis.offer" }
    }

    PopupButton {
        objectName: "PassButton"
        tone: Theme.primary
        labelData: LocalizedText { key: "game.homeScreen.inningSubScreen.emojis.getPass" }

        ClosePopupButton {}
        EmojiOfferButton {}
    }
}

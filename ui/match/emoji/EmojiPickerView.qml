import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Emoji

// A speech bubble above `button`, which stands near the right edge.
Item {
    id: root

    required property Item button

    objectName: "EmojiPicker"
    height: sections.height + 2 * Theme.gap + Theme.panelLip

    EmojiPicker {
        emojis: [
            { id: "Smile" }, { id: "Laugh" }, { id: "Cool" }, { id: "Wow" }, { id: "Cry" }, { id: "Angry" },
            { id: "Love", animated: true }, { id: "Fire", animated: true }, { id: "Star", animated: true },
            { id: "Crown", animated: true }, { id: "Trophy", animated: true }, { id: "Rocket", animated: true },
            { id: "GG", animated: true }
        ]
        buttonTemplate: Component { EmojiButton {} }
        pickerButton: root.button
        pickerBackground: background
        pickerEmojis: sections
        freeEmojiContentHolder: free
        seasonPassEmojiContentHolder: paid
        spLock: lock
        spUnlock: unlock
        spBuyPopup: Qt.resolvedUrl("EmojiOfferView.qml")
    }

    NumberAnimation {
        id: opening

        target: root
        property: "scale"
        from: 0.7
        to: 1
        duration: Theme.quick
        easing.type: Easing.OutBack
    }
    transformOrigin: Item.BottomRight

    InputBlocker {
        id: background

        anchors.fill: parent
        visible: false
        onVisibleChanged: if (visible) opening.restart()

        RoundedRectangle {
            x: root.width - 108
            y: root.height - 34
            width: Theme.largeGap
            height: width
            radius: Theme.panelLip
            rotation: 45
            color: Theme.popup.lip
        }

        Panel { anchors.fill: parent; tone: Theme.popup; rimColor: Theme.gloss }
    }

    Column {
        id: sections

        objectName: "PickerEmojis"
        x: Theme.gap
        y: Theme.gap
        width: root.width - 2 * x
        spacing: Theme.smallGap
        visible: false

        Grid {
            id: free

            objectName: "Free"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 7
        }

        Panel {
            width: parent.width
            height: paid.y + paid.height + Theme.gap
            tone: Theme.premiumPanel

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.smallGap
                spacing: Theme.smallGap

                Icon { id: lock; objectName: "SPLock"; name: "lock"; size: Theme.smallIconSize }
                Icon { id: unlock; objectName: "SPUnlock"; name: "unlock"; size: Theme.smallIconSize }

                Headline {
                    height: Theme.smallIconSize
                    fontSize: Theme.bodySize
                    color: Theme.gold

                    LocalizedText { key: "game.homeScreen.inningSubScreen.emojis.seasonPass" }
                }
            }

            Grid {
                id: paid

                objectName: "SeasonPass"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.smallIconSize + Theme.smallGap
                columns: 7
            }
        }
    }
}

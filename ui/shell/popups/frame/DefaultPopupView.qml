import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shell

Item {
    id: root

    readonly property real edge: Theme.touchSize

    objectName: "DefaultPopup"
    anchors.fill: parent

    DefaultPopup {
        id: popup

        buttonPrefab: Component {
            GameButton { labelName: "tmpLabel" }
        }
    }

    PopIn { item: frame }

    PopupFrame {
        id: frame

        readonly property real buttonsRoom: buttons.width > 0 ? buttons.height + Theme.gap : 0
        readonly property real chrome: frame.contentTop + frame.buttonsRoom + Theme.largeGap + frame.lip
        readonly property real contentHeight: scroll.content?.height ?? 0
        readonly property real bottomEdge: popup.frameBottom < 0 ? root.edge : popup.frameBottom
        readonly property real room: root.height - frame.bottomEdge - (popup.frameTop < 0 ? root.edge : popup.frameTop)

        anchors.horizontalCenter: parent.horizontalCenter
        y: {
            if (popup.frameTop >= 0)
                return popup.frameTop;
            if (popup.frameBottom >= 0)
                return root.height - popup.frameBottom - frame.height;
            return (root.height - frame.height) / 2;
        }
        height: popup.frameHeight >= 0 ? popup.frameHeight : Math.min(frame.room, frame.chrome + frame.contentHeight)
        titleName: "PopupTitle"
        titleData: LocalizedText { autoRender: false }

        ScrollArea {
            id: scroll

            objectName: "ContentScrollView"
            x: Theme.margin
            y: frame.contentTop + (frame.height - frame.chrome - scroll.height) / 2
            width: frame.width - 2 * Theme.margin
            height: Math.min(frame.contentHeight, frame.height - frame.chrome)
            viewportName: "ContentHolderViewport"
            interactive: frame.contentHeight > scroll.height + 1
        }

        // Tells that the content goes on below, until the player has scrolled.
        Item {
            id: more

            readonly property real unitsPerWorldUnit: 100
            readonly property real restingMiddle: frame.y + scroll.y + frame.contentHeight / 2

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: scroll.bottom
            visible: scroll.interactive && frame.scale === 1

            ThresholdController {
                objectsToToggle: [chevron]
                target: scroll.content ?? scroll
                yThreshold: (root.height / 2 - more.restingMiddle + Theme.gap) / more.unitsPerWorldUnit
            }

            Icon {
                id: chevron

                objectName: "MoreBelow"
                x: -width / 2
                name: "chevron-down"
                size: Theme.largeGap
                color: Theme.gold
            }
        }

        Row {
            id: buttons

            objectName: "BottomButtons"
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.height - frame.lip - Theme.largeGap - buttons.height
            spacing: Theme.gap
        }

        CloseButton {
            ClosePopupButton {}
        }
    }
}

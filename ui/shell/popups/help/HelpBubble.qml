import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups
import Pitchhaven.Shell

// Hangs below a counter of the top bar and points at it. Its children form a column.
Item {
    id: root

    default property alias content: column.data
    // The counter's distance from the left edge of the screen.
    required property real pointsAt

    width: parent?.width ?? 0
    height: parent?.height ?? 0

    RectTransform {}
    SetAlphaAndFlowAnim { animTime: 0.25; animFPS: 60; yAddition: -60 }
    CloseOnTapOnOverlay {}

    RoundedRectangle {
        x: root.pointsAt - width / 2
        y: frame.y - height / 2 + Theme.smallGap
        width: Theme.iconSize
        height: Theme.iconSize
        radius: Theme.smallGap
        rotation: 45
        color: Qt.tint(frame.tone.top, frame.rimColor)
    }

    PopupFrame {
        id: frame

        x: Theme.margin
        y: 190
        height: column.y + column.height + Theme.largeGap + frame.lip
        titled: false

        PopupContent {
            id: column

            x: Theme.margin
            y: Theme.largeGap
        }

        CloseButton {
            ClosePopupButton {}
        }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

// A popup with an emblem on its upper edge, in rays of light and a shower of confetti. Its children form a column.
Item {
    id: root

    default property alias content: column.data
    // Components of the popup's root.
    property alias components: root.resources
    property alias emblem: emblem.data
    property alias emblemIcon: icon.name
    property alias emblemSource: icon.source
    property real emblemSize: 340
    property alias tone: frame.tone
    property alias frameName: frame.objectName
    property alias frameData: frame.data
    property bool festive: true

    anchors.fill: parent

    PopIn { item: frame }
    PopIn { item: emblem; from: 0.1; duration: 2 * Theme.normal; overshoot: 3 }

    Rays {
        objectName: "Rays"
        x: (root.width - width) / 2
        y: frame.y - height / 2
        width: 1400
        visible: root.festive
    }

    PopupFrame {
        id: frame

        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.emblemSize * 0.28
        height: column.y + column.height + Theme.largeGap + frame.lip
        titled: false

        PopupContent {
            id: column

            x: Theme.margin
            y: root.emblemSize * 0.42 + Theme.gap
        }

        Item {
            id: emblem

            x: (frame.width - width) / 2
            y: -root.emblemSize * 0.58
            width: root.emblemSize
            height: root.emblemSize

            Icon {
                id: icon

                size: root.emblemSize
            }

            Sparkles {
                anchors.fill: parent
                anchors.margins: -Theme.largeGap
                z: 1
                visible: root.festive
            }
        }
    }

    Confetti {
        objectName: "Confetti"
        width: root.width
        height: Theme.gap
        playOnShow: true
        visible: root.festive
    }
}

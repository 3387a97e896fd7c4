import QtQuick
import Pitchhaven.Kit

// Cards in rows under a ribbon.
Flow {
    id: root

    property alias title: ribbon.text
    property alias tone: ribbon.tone
    readonly property real third: Math.floor((root.width - 2 * root.spacing) / 3)
    readonly property real half: Math.floor((root.width - root.spacing) / 2)

    x: Theme.margin
    width: (root.parent?.width ?? 0) - 2 * x
    topPadding: Theme.smallGap
    spacing: Theme.gap

    Item {
        width: root.width
        height: 112

        Ribbon {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            height: 104
        }
    }
}

import QtQuick
import Pitchhaven.Kit

// A hollow with an icon over its left end. What is put into it lies between the two.
TapArea {
    id: root

    property alias icon: icon.name
    property alias iconName: icon.objectName
    property alias iconSize: icon.size
    readonly property Item picture: icon
    readonly property Item well: well
    // Where a label finds room in the hollow, from the hollow's left edge.
    readonly property real textInset: Theme.iconSize * 0.56

    height: Theme.topBarHeight

    Well {
        id: well

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.iconSize * 0.4
        width: root.width - x
        height: 68
        radius: height / 2
        color: Theme.deepWell
        border.color: Theme.neutral.bottom
        border.width: Theme.rimWidth
    }

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        x: (Theme.iconSize - width) / 2
        z: 1
    }
}

import QtQuick
import Pitchhaven.Kit

// A value with its icon in front. The icon hangs outside the label, and moves with it.
Title {
    id: root

    property alias icon: icon.name
    property alias iconSize: icon.size

    height: Theme.smallIconSize
    fontSize: Theme.bodySize

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        x: -width - Theme.panelLip
        size: root.height
    }
}

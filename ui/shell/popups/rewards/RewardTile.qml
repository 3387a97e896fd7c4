import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

// An amount below its icon. The label is the whole tile, so hiding the one hides the other.
Headline {
    id: root

    property alias icon: icon.name

    width: 340
    height: 290
    verticalAlignment: Qt.AlignBottom

    Well {
        z: -1
        width: root.width
        height: root.height + Theme.gap
    }

    Icon {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        size: 168

        Halo { color: Theme.faded(Theme.link, 0.4) }
    }
}

import QtQuick
import Pitchhaven.Kit

Item {
    id: root

    property alias icon: icon.name
    property alias text: label.text
    property alias labelName: label.objectName

    implicitWidth: Theme.popupWidth
    implicitHeight: label.y + label.height

    Well {
        id: disc

        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.largeIconSize * 1.45
        height: width
        radius: width / 2
        border.color: Theme.sheen
        border.width: Theme.panelLip

        Icon {
            id: icon

            anchors.centerIn: parent
            name: "whistle"
            size: Theme.largeIconSize
        }
    }

    Body {
        id: label

        objectName: "EmptyText"
        x: 2 * Theme.largeGap
        y: disc.height + Theme.margin
        width: root.width - 2 * x
        color: Theme.muted
        horizontalAlignment: Qt.AlignHCenter
        wrap: true
    }
}

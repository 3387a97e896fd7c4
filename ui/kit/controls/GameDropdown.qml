import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Dropdown {
    id: root

    property alias labelName: face.labelName
    property alias pictureName: face.pictureName
    readonly property alias arrow: arrow
    // The open list is at least this wide.
    property real listWidth: 0

    implicitWidth: 600
    implicitHeight: Theme.touchSize
    onOpenChanged: {
        if (root.open)
            list.setSource("DropdownList.qml", { dropdown: root, minimumWidth: root.listWidth });
        else
            list.source = "";
    }

    Panel {
        anchors.fill: parent
        radius: Theme.radius - Theme.panelLip
        tone: !root.interactable ? Theme.panel : root.pressed || root.open ? Theme.ownPanel : Theme.neutral
    }

    DropdownEntry {
        id: face

        width: arrow.x
        height: root.height - Theme.panelLip
        text: root.current.text
        picture: root.current.picture
    }

    Icon {
        id: arrow

        objectName: "Arrow"
        anchors.verticalCenter: face.verticalCenter
        x: root.width - width - Theme.gap
        name: "chevron-down"
        size: Theme.smallIconSize
        color: root.pressed ? Theme.gold : Theme.text
        rotation: root.open ? 180 : 0
        opacity: root.interactable ? 1 : 0

        Behavior on rotation {
            NumberAnimation { duration: Theme.quick }
        }
    }

    Loader {
        id: list

        parent: root.open ? root.overlay : root
        z: 1000
    }
}

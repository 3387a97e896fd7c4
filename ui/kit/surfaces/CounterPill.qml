import QtQuick
import Pitchhaven.Kit

// An amount beside the icon of what is counted.
Item {
    id: root

    property alias icon: icon.name
    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias iconName: icon.objectName
    property alias labelName: label.objectName
    property alias labelData: label.data

    implicitWidth: 250
    implicitHeight: Theme.iconSize

    Well {
        anchors.verticalCenter: parent.verticalCenter
        x: root.height * 0.3
        width: root.width - x
        height: root.height * 0.76
        radius: height / 2
        color: Theme.deepWell
        border.color: Theme.neutral.bottom
        border.width: Theme.rimWidth
    }

    Icon {
        id: icon

        objectName: "Icon"
        size: root.height
    }

    Title {
        id: label

        objectName: "Text"
        x: root.height
        width: root.width - x - Theme.smallRadius
        height: root.height
        fontSize: root.height * 0.48
        horizontalAlignment: Qt.AlignHCenter
    }
}

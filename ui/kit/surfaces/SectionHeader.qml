import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A heading between two rules, across a list or a panel.
Item {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias labelName: label.objectName
    property alias labelData: label.data

    implicitWidth: root.parent?.width ?? 0
    implicitHeight: 84

    component Rule: RoundedRectangle {
        anchors.verticalCenter: parent.verticalCenter
        height: 4
        radius: 2
        color: Theme.rim
    }

    Rule {
        width: label.x - Theme.gap
    }

    Title {
        id: label

        objectName: "Text"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * Theme.largeGap)
        color: Theme.gold
        uppercase: true
        fontSize: Theme.bodySize
    }

    Rule {
        anchors.right: parent.right
        width: label.x - Theme.gap
    }
}

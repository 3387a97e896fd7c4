import QtQuick
import Pitchhaven.Kit

// A short word or number on a coloured pill.
Plate {
    id: root

    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias labelName: label.objectName
    property alias labelData: label.data

    implicitWidth: Math.max(root.height, label.implicitWidth + root.height * 0.6)
    implicitHeight: 60
    radius: root.height / 2
    lip: 5
    tone: Theme.danger

    Headline {
        id: label

        objectName: "Text"
        x: Theme.smallGap / 2
        width: root.width - 2 * x
        height: root.height - root.lip
        fontSize: Theme.captionSize
    }
}

import QtQuick
import Pitchhaven.Kit

TapArea {
    id: root

    property bool selected: false
    property Tone tone: Theme.own
    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias labelName: label.objectName
    property alias labelData: label.data

    implicitWidth: 240
    implicitHeight: Theme.touchSize - 2 * Theme.panelLip
    hitMargin: Theme.panelLip

    Plate {
        anchors.fill: parent
        radius: Theme.radius - Theme.panelLip
        lip: Theme.panelLip
        tone: root.tone
        opacity: root.selected ? 1 : root.pressed ? 0.35 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
    }

    Headline {
        id: label

        objectName: "Text"
        x: Theme.smallGap
        width: root.width - 2 * x
        height: root.height - (root.selected ? Theme.panelLip : 0)
        fontSize: Theme.bodySize
        color: root.selected ? Theme.text : Theme.muted
        outlineColor: root.selected ? Theme.ink : Theme.clear
    }
}

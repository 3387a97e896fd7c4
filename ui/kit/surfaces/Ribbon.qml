import QtQuick
import Pitchhaven.Kit

// A title on a banner with folded ends.
Item {
    id: root

    property Tone tone: Theme.own
    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias labelName: label.objectName
    property alias labelData: label.data
    readonly property real tail: root.height * 0.45

    implicitWidth: 760
    implicitHeight: 124

    Panel {
        y: root.height * 0.24
        width: root.width
        height: root.height * 0.66
        radius: Theme.smallGap
        rimWidth: 0
        tone: Tone {
            top: Qt.darker(root.tone.bottom, 1.15)
            bottom: root.tone.lip
            lip: Qt.darker(root.tone.lip, 1.6)
        }
    }

    Plate {
        x: root.tail
        width: root.width - 2 * root.tail
        height: root.height
        radius: Theme.smallRadius + Theme.panelLip
        tone: root.tone

        Headline {
            id: label

            objectName: "Title"
            x: Theme.gap
            width: parent.width - 2 * x
            height: root.height - Theme.lip
            fontSize: root.height * 0.46
        }
    }
}

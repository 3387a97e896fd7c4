import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A title on a banner with folded ends.
Item {
    id: root

    property Tone tone: Theme.own
    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias labelName: label.objectName
    property alias labelData: label.data
    readonly property real tail: root.height * 0.5

    implicitWidth: 760
    implicitHeight: 124

    component Tail: Picture {
        required property Item ribbon

        y: ribbon.height * 0.2
        width: ribbon.height * 0.9
        height: width
        source: "ribbon-tail.svg"
    }

    Tail {
        ribbon: root
        color: root.tone.bottom
    }

    Tail {
        id: rightTail

        ribbon: root
        x: root.width - rightTail.width
        color: root.tone.bottom
        transform: Scale { origin.x: rightTail.width / 2; xScale: -1 }
    }

    Plate {
        x: root.tail
        width: root.width - 2 * root.tail
        height: root.height
        radius: Theme.smallRadius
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

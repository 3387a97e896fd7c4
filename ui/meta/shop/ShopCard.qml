import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// An amount above a picture of the goods; the card's own kind adds what stands at its foot.
TapArea {
    id: root

    property Tone tone: Theme.ownPanel
    property alias picture: picture.source
    readonly property alias amount: amount.text
    readonly property real amountWidth: amount.implicitWidth
    readonly property real inset: 18

    height: 470

    Panel {
        anchors.fill: parent
        tone: root.tone
    }

    Shine {
        anchors.centerIn: picture
        width: Math.min(root.width, picture.width * 1.45)
    }

    Well {
        objectName: "Header"
        // A pack that the shop has not written stays without an empty plate.
        visible: amount.text !== ""
        x: root.inset
        y: root.inset
        width: root.width - 2 * x
        height: 80
        color: Theme.shade

        Headline {
            id: amount

            objectName: "Text"
            anchors.fill: parent
            fontSize: Theme.buttonSize
        }
    }

    Picture {
        id: picture

        objectName: "Picture"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 102
        width: root.height - 240
        height: width
    }
}

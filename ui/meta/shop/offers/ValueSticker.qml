import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// How many times its price an offer is worth, on two lines.
Picture {
    id: root

    width: 140
    height: width
    rotation: 10
    source: "../art/sticker.svg"

    Headline {
        objectName: "Value"
        anchors.centerIn: parent
        width: root.width * 0.72
        height: root.height * 0.66
        fontSize: root.width * 0.24
        lineHeight: 1
    }
}

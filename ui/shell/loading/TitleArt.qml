import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// The edition's title picture under its logo. The bottom is dark and free.
Item {
    id: root

    anchors.fill: parent
    clip: true

    Picture {
        anchors.fill: parent
        source: Theme.art("title")
        aspect: Picture.Crop
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 - 820
        width: 900
        height: 360
        source: Theme.art("logo")
    }
}

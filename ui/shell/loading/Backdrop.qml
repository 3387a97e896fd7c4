import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.skyBottom
    clip: true

    Picture {
        width: root.width
        height: root.height
        source: Theme.art("backdrop")
        aspect: Picture.Crop

        Gyro { shiftModifier: 0.002 }
    }
}

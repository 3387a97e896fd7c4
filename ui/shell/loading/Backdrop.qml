import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

Rectangle {
    id: root

    anchors.fill: parent
    color: Theme.skyBottom
    clip: true
    // A window of another shape shows its colour beside the canvas: the sky's, rather than black.
    Component.onCompleted: if (root.Window.window) root.Window.window.color = Theme.skyBottom

    Picture {
        width: root.width
        height: root.height
        source: Theme.art("backdrop")
        aspect: Picture.Crop

        Gyro { shiftModifier: 0.002 }
    }
}

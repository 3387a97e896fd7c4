import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Icon {
    id: root

    property bool running: true

    name: "spinner"
    size: Theme.touchSize

    NumberAnimation on rotation {
        running: root.running && root.Presence.shown
        from: 0
        to: 360
        duration: Theme.slow
        loops: Animation.Infinite
    }
}

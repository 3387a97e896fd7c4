import QtQuick
import Pitchhaven.Kit

// Turns while `running`. Stop it or deactivate it when the wait is over: it also turns while transparent.
Icon {
    id: root

    property bool running: true

    name: "spinner"
    size: Theme.touchSize

    NumberAnimation on rotation {
        running: root.running && root.visible
        from: 0
        to: 360
        duration: Theme.slow
        loops: Animation.Infinite
    }
}

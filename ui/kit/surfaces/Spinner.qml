import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Icon {
    id: root

    property bool running: true
    readonly property bool shown: Presence.shown

    name: "spinner"
    size: Theme.touchSize

    NumberAnimation on rotation {
        running: root.running && root.shown
        from: 0
        to: 360
        duration: Theme.slow
        loops: Animation.Infinite
    }
}

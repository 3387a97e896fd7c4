import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Rays of light that turn slowly behind a prize.
Picture {
    id: root

    property int turnDuration: 24000
    readonly property bool turning: Presence.shown

    width: 900
    height: width
    source: Theme.art("rays")

    NumberAnimation on rotation {
        running: root.turning
        from: 0
        to: 360
        duration: root.turnDuration
        loops: Animation.Infinite
    }
}

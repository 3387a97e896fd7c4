import QtQuick
import Pitchhaven.Engine

// Rays of light that turn slowly behind a prize.
Image {
    id: root

    property int turnDuration: 24000

    width: 900
    height: width
    source: "qrc:/assets/art/common/rays.svg"

    NumberAnimation on rotation {
        running: root.Presence.shown
        from: 0
        to: 360
        duration: root.turnDuration
        loops: Animation.Infinite
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A pulsing frame around what a hint speaks of.
Item {
    id: root

    // Whether the rest of the window goes dark.
    property bool darkens: false
    property bool pressed: false

    RoundedRectangle {
        anchors.fill: frame
        anchors.margins: -border.width
        radius: frame.radius + border.width
        visible: root.darkens
        color: Theme.clear
        border.color: Theme.dim
        border.width: 4000
    }

    RoundedRectangle {
        id: frame

        anchors.fill: parent
        anchors.margins: -Theme.rimWidth
        radius: Math.min(Theme.largeGap, height / 2)
        color: root.pressed ? Theme.gloss : Theme.clear
        border.color: Theme.gold
        border.width: Theme.panelLip
    }

    RoundedRectangle {
        id: pulse

        property real spread

        anchors.fill: frame
        anchors.margins: -Theme.gap * pulse.spread
        radius: frame.radius + Theme.gap * pulse.spread
        opacity: 1 - pulse.spread
        color: Theme.clear
        border.color: Theme.gold
        border.width: Theme.panelLip

        NumberAnimation on spread {
            from: 0
            to: 1
            duration: Theme.slow
            loops: Animation.Infinite
            running: root.visible
        }
    }
}

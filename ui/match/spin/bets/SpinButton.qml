import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Spin

// A button that `PlayButtonAnimator` presses, and that glows while it is down.
GameButton {
    id: root

    // The look of a bet that costs nothing.
    readonly property bool free: animator.free

    PlayButtonAnimator {}

    Animator {
        id: animator

        property bool free: false

        PropertyAction { objectName: "MainPlayButton"; target: root; property: "held"; value: true }
        PropertyAction { objectName: "Reversed"; target: root; property: "held"; value: false }
    }

    RoundedRectangle {
        id: glow

        x: -border.width
        y: -border.width
        z: -1
        width: root.width + 2 * border.width
        height: root.height - root.sink + 2 * border.width
        radius: root.radius + border.width
        color: Theme.clear
        border.color: Theme.faded(root.tone.top, 0.55)
        border.width: 9
        opacity: 0

        Animator {
            id: glowAnimator

            readonly property int duration: Theme.slow / glowAnimator.speed

            NumberAnimation { objectName: "ButtonGlow"; target: glow; property: "opacity"; to: 1; duration: glowAnimator.duration }
            NumberAnimation { objectName: "Reversed"; target: glow; property: "opacity"; to: 0; duration: glowAnimator.duration }
        }
    }
}

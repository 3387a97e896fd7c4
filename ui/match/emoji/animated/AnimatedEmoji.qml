import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// An emoji that moves to `beat` and sheds particles. Each render of the floor makes it anew, so it makes its entrance
// only when it is `fresh`: when the player has just chosen it.
Item {
    id: root

    property url picture
    property bool fresh: false
    readonly property alias controller: controller
    // The clip that the flag set on the controller asks for.
    property alias idleClip: wiggle.objectName
    property alias moreClips: animator.animations
    readonly property alias face: face
    readonly property alias trail: trail
    property int beatDuration: 2 * Theme.normal
    // Swings between -1 and 1.
    readonly property real beat: Math.sin(root.phase)
    property real phase
    readonly property bool shown: Presence.shown

    signal entered

    objectName: "AnimatedEmoji"
    anchors.fill: parent

    NumberAnimation on phase {
        running: root.shown
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: root.beatDuration
    }

    SequentialAnimation on scale {
        running: root.fresh

        NumberAnimation { from: 0; to: 1.8; duration: Theme.quick }
        ScriptAction { script: if (root.shown) root.entered() }
        NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.OutBounce }
    }

    AnimController { id: controller; sparks: trail }

    Animator {
        id: animator

        SequentialAnimation {
            id: wiggle

            NumberAnimation { target: root; property: "rotation"; to: 24; duration: Theme.quick }
            NumberAnimation { target: root; property: "rotation"; to: 0; duration: Theme.slow; easing.type: Easing.OutElastic }
        }
    }

    Sparkles {
        id: trail

        anchors.fill: parent
        rate: 6
        style.size: 30
        style.sizeVariation: 10
        style.speed: 70
    }

    Picture {
        id: face

        width: root.width
        height: root.height
        source: root.picture
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// An alarm light at one end of the power bar.
Picture {
    id: root

    required property Tone tone
    readonly property bool shown: Presence.shown

    anchors.verticalCenter: root.parent?.verticalCenter
    width: 420
    height: 240
    source: Theme.art("glow")
    aspect: Picture.Stretch
    color: root.tone.top
    visible: false

    SequentialAnimation on scale {
        running: root.shown
        loops: Animation.Infinite

        NumberAnimation { to: 1.2; duration: Theme.normal; easing.type: Easing.OutSine }
        NumberAnimation { to: 0.7; duration: 2 * Theme.normal; easing.type: Easing.InOutSine }
    }
}

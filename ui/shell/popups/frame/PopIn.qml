import QtQuick
import Pitchhaven.Kit

// Springs `item` up to its size whenever its popup comes to the top.
SequentialAnimation {
    id: root

    required property Item item
    property real from: 0.8
    property int duration: Theme.normal
    property real overshoot: 1.7

    running: root.item.visible

    NumberAnimation {
        target: root.item
        property: "scale"
        from: root.from
        to: 1
        duration: root.duration
        easing.type: Easing.OutBack
        easing.overshoot: root.overshoot
    }
}

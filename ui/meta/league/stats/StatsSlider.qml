pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Pitchhaven.Engine
import Pitchhaven.Kit

// A slider whose stops are pictures, and whose knob lies behind the chosen one.
Slider {
    id: root

    required property list<url> icons
    readonly property real stopWidth: root.width / root.icons.length

    height: Theme.touchSize
    to: root.icons.length - 1
    wholeNumbers: true

    T.Slider {
        id: control

        anchors.fill: parent
        to: root.to
        value: root.value
        stepSize: 1
        snapMode: T.Slider.SnapAlways
        focusPolicy: Qt.NoFocus
        onMoved: root.moveTo(control.value)

        background: Well {
            radius: height / 2
            color: Theme.deepWell
        }

        handle: Plate {
            x: root.value * root.stopWidth
            width: root.stopWidth
            height: root.height
            radius: height / 2
            tone: Theme.premium
            scale: control.pressed ? 0.9 : 0.95

            Behavior on x {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }

    Repeater {
        model: root.icons.length

        Icon {
            required property int index

            x: (index + 0.5) * root.stopWidth - width / 2
            y: (root.height - height - Theme.panelLip) / 2
            source: root.icons[index]
            scale: index === root.value ? 1 : 0.8
        }
    }
}

import QtQuick
import QtQuick.Templates as T
import Pitchhaven.Engine
import Pitchhaven.Kit

Slider {
    id: root

    property Tone tone: Theme.own

    implicitWidth: 600
    implicitHeight: Theme.touchSize

    T.Slider {
        id: control

        anchors.fill: parent
        from: root.from
        to: root.to
        value: root.value
        stepSize: root.wholeNumbers ? 1 : 0
        snapMode: T.Slider.SnapAlways
        enabled: root.interactable
        focusPolicy: Qt.NoFocus
        onMoved: root.moveTo(control.value)

        background: GameProgressBar {
            y: (control.height - height) / 2
            width: control.width
            height: 44
            value: (knob.x + knob.width / 2) / Math.max(1, control.width)
            tone: root.interactable ? root.tone : Theme.disabled
        }

        handle: Plate {
            id: knob

            x: control.position * (control.width - width)
            y: (control.height - height) / 2
            width: 80
            height: 86
            radius: width / 2
            lip: Theme.panelLip
            tone: root.interactable ? Theme.primary : Theme.disabled
            scale: control.pressed ? 1.12 : 1
        }
    }
}

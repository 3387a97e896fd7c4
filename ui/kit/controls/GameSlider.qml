import QtQuick
import QtQuick.Templates as T
import Pitchhaven.Engine
import Pitchhaven.Kit

Slider {
    id: root

    property Tone tone: Theme.own
    readonly property real knobSize: 80
    readonly property real knobX: control.position * (control.width - root.knobSize)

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
            value: (root.knobX + root.knobSize / 2) / Math.max(1, control.width)
            tone: root.interactable ? root.tone : Theme.disabled
        }

        handle: Plate {
            x: root.knobX
            y: (control.height - height) / 2
            width: root.knobSize
            height: root.knobSize + lip
            radius: width / 2
            lip: Theme.panelLip
            tone: root.interactable ? Theme.primary : Theme.disabled
            scale: control.pressed ? 1.12 : 1
        }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Toggle {
    id: root

    implicitWidth: 168
    implicitHeight: 84
    hitMargin: (Theme.touchSize - root.height) / 2
    opacity: root.interactable ? 1 : 0.5

    Well {
        anchors.fill: parent
        radius: root.height / 2
        color: root.checked ? Theme.confirm.bottom : Theme.deepWell
        border.color: root.checked ? Theme.confirm.lip : Theme.neutral.bottom
        border.width: Theme.rimWidth
    }

    Plate {
        x: root.checked ? root.width - width - y : y
        y: Theme.panelLip
        width: root.height - 2 * y
        height: width
        radius: width / 2
        lip: 5
        tone: Theme.paper
        scale: root.pressed ? 0.9 : 1

        Behavior on x {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic }
        }
    }
}

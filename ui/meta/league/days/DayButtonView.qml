import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League

TapArea {
    id: root

    objectName: "DayButton"

    DayButton { id: button }

    Panel {
        id: panel

        anchors.fill: parent
        anchors.margins: Theme.smallGap
        anchors.leftMargin: Theme.rimWidth + 2
        anchors.rightMargin: Theme.rimWidth + 2
        radius: Theme.smallRadius
        rimColor: button.chosen ? Theme.primary.bottom : Theme.rim
        rimWidth: button.chosen ? 6 : Theme.rimWidth
        scale: button.chosen ? 1 : 0.94

        Behavior on scale {
            NumberAnimation { duration: Theme.quick }
        }
    }

    Title {
        objectName: "Text"
        x: Theme.gap - Theme.panelLip / 2
        y: panel.y
        width: root.width - 2 * x
        height: panel.height - panel.lip
        fontSize: Theme.captionSize + 2
        horizontalAlignment: Qt.AlignHCenter
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// The body of a popup, with its title on a ribbon across the upper edge. Presses on it stay on it.
Panel {
    id: root

    property alias title: ribbon.text
    property alias titleTone: ribbon.tone
    property alias titleName: ribbon.labelName
    property alias titleData: ribbon.labelData
    property alias titled: ribbon.visible
    // Where the content starts, below the ribbon.
    readonly property real contentTop: root.titled ? ribbon.y + ribbon.height + Theme.margin : Theme.largeGap

    implicitWidth: Theme.popupWidth
    implicitHeight: Theme.popupWidth
    radius: Theme.largeRadius
    lip: Theme.lip
    rimWidth: 5
    tone: Theme.popup

    InputBlocker {
        anchors.fill: parent
    }

    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        y: -ribbon.height * 0.42
        width: root.width - 2 * Theme.iconSize + Theme.gap
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

Well {
    objectName: "DebugOverlay"
    x: (parent.width - width) / 2
    z: 1
    width: Theme.popupWidth
    height: 52
    color: Theme.deepWell

    DebugOverlay {}

    Caption {
        objectName: "Text"
        anchors.fill: parent
        horizontalAlignment: Qt.AlignHCenter
        color: Theme.positive
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Darkens its parent and takes the presses on it.
InputBlocker {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle {
        id: shade

        anchors.fill: parent
        color: Theme.dim
    }
}

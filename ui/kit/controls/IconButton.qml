import QtQuick
import Pitchhaven.Kit

GameButton {
    id: root

    property bool round: false

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize
    radius: root.height * (root.round ? 0.5 : 0.3)
    iconSize: Math.min(root.width, root.faceHeight) * 0.68
    tone: Theme.own
}

import QtQuick
import Pitchhaven.Kit

// Sits on its parent's upper right corner unless it is placed otherwise.
IconButton {
    id: root

    objectName: "CloseButton"
    x: (root.parent?.width ?? 0) - root.width + Theme.gap
    y: -Theme.margin
    implicitWidth: 100
    implicitHeight: 106
    round: true
    icon: "close"
    tone: Theme.danger
}

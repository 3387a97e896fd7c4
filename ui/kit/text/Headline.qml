import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Label {
    id: root

    fontSize: Theme.headlineSize
    horizontalAlignment: Qt.AlignHCenter
    color: Theme.text
    outline: Math.max(3, root.fontSize * 0.075)
    shadow: Math.max(2, root.fontSize * 0.06)
    outlineColor: Theme.ink
}

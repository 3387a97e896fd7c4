import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Picture {
    id: root

    property string name
    property real size: Theme.iconSize

    implicitWidth: root.size
    implicitHeight: root.size
    source: Theme.icon(root.name)
}

import QtQuick
import Pitchhaven.Engine

// The goods of a daily offer: the pictures of an energy pack, a gem pack or both, counted from 1.
Item {
    id: root

    property int energy: 0
    property int gems: 0
    readonly property bool both: root.energy > 0 && root.gems > 0
    readonly property real size: root.both ? Math.min(root.height, root.width * 0.62) : root.height
    readonly property real shift: root.both ? Math.min(root.size, root.width - root.size) / 2 : 0

    anchors.fill: parent

    Picture {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -root.shift
        width: root.size
        height: root.size
        source: root.energy > 0 ? `../art/energy-${root.energy}.svg` : ""
    }

    Picture {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.shift
        width: root.size
        height: root.size
        source: root.gems > 0 ? `../art/gems-${root.gems}.svg` : ""
    }
}

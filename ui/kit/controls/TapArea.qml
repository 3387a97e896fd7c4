import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Makes a tile, a picture or a row a button: what stands in it dips under the finger.
Button {
    id: root

    property real dip: root.pressed ? Math.min(0.08, Theme.gap / Math.max(1, root.width)) : 0

    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: 1 - root.dip
        yScale: 1 - root.dip
    }

    Behavior on dip {
        NumberAnimation { duration: Theme.instant }
    }
}

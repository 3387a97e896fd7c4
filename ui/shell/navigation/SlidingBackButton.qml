import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// For a page without room for a header: it floats at its parent's left edge, and the player can slide it out of the way.
BackToPageButton {
    id: root

    // Where it starts, upwards from the middle of its parent.
    property real rise: 0

    width: Theme.touchSize - Theme.gap
    height: width
    round: true

    RectTransform {
        anchorMin: Qt.point(0, 0.5)
        anchorMax: Qt.point(0, 0.5)
        anchoredX: Theme.smallGap + root.width / 2
        anchoredY: root.rise
    }

    BackButtonDragable {}
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Shows, while a view moves, how far down it is.
RoundedRectangle {
    id: root

    required property Flickable view

    x: root.view.x + root.view.width - root.width
    y: root.view.y + Math.max(0, Math.min(root.view.visibleArea.yPosition * root.view.height,
                                          root.view.height - root.height))
    width: Theme.panelLip
    height: root.view.visibleArea.heightRatio * root.view.height
    radius: root.width / 2
    color: Theme.gloss
    opacity: root.view.movingVertically && root.view.visibleArea.heightRatio < 1 ? 1 : 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.normal }
    }
}

import QtQuick
import Pitchhaven.Kit

// A count or a mark that sits on its parent's upper right corner.
Tag {
    id: root

    x: (root.parent?.width ?? 0) - root.width + Theme.smallGap
    y: -Theme.smallGap
    implicitHeight: 54
    rimColor: Theme.text
    rimWidth: Theme.rimWidth
    lip: 3
}

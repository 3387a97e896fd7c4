import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups

// The coach, and what he has to say.
Item {
    id: root

    property alias text: label.text
    // Keeps the text clear of what stands at the right end.
    property real rightPadding: Theme.margin

    x: Theme.gap
    width: (root.parent?.width ?? 0) - 2 * x
    height: 196

    PopIn { item: root }

    Panel {
        id: bubble

        x: Theme.iconSize
        width: root.width - x
        height: root.height
        radius: Theme.largeGap
        tone: Theme.paper
        rimColor: Theme.ink
        rimWidth: 5
    }

    Picture {
        id: coach

        x: -Theme.smallGap
        y: root.height - height + Theme.smallGap
        width: 240
        height: 240
        source: "art/coach.svg"
    }

    Body {
        id: label

        objectName: "Speech"
        x: coach.x + coach.width + Theme.smallGap
        y: Theme.smallGap
        width: root.width - x - root.rightPadding
        height: root.height - bubble.lip - 2 * y
        wrap: true
        color: Theme.ink
        fontSize: Theme.titleSize
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups

// The coach, and what he has to say.
Item {
    id: root

    property alias text: label.text

    x: Theme.gap
    width: (root.parent?.width ?? 0) - 2 * x
    height: 220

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
        width: 280
        height: 280
        source: "art/coach.svg"
    }

    Body {
        id: label

        objectName: "Speech"
        x: coach.x + coach.width + Theme.smallGap
        y: Theme.gap
        width: root.width - x - Theme.margin
        height: root.height - bubble.lip - 2 * y
        wrap: true
        color: Theme.ink
        shadow: 0
        fontSize: Theme.titleSize
    }
}

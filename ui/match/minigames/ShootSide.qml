import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

// One side of the duel: a flag at the outer end, and a name.
Plate {
    id: root

    required property bool own
    required property bool atLeft
    readonly property alias flag: flag.controller

    width: 500
    height: Theme.touchSize
    radius: height / 2
    lip: Theme.panelLip
    tone: root.own ? Theme.own : Theme.opponent

    FlagView {
        id: flag

        x: root.atLeft ? Theme.smallGap : root.width - width - Theme.smallGap
        y: Theme.smallGap
    }

    Headline {
        objectName: "Text"
        x: 112
        width: root.width - 2 * x
        height: root.height - root.lip
        fontSize: Theme.titleSize
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Hub

// A team's flag and name, the flag on the outer side. Both open the team.
Item {
    id: root

    required property bool home

    width: 400
    height: 108

    TapArea {
        objectName: root.home ? "FlagHome" : "FlagAway"
        x: root.home ? 0 : root.width - width
        width: root.height
        height: width
        hitMargin: Theme.smallGap

        ObjectOnClick {}
        FlagView { anchors.fill: parent }
    }

    TapArea {
        objectName: root.home ? "HomeTeamName" : "EnemyTeamName"
        x: root.home ? root.width - width : 0
        width: root.width - root.height - Theme.smallGap
        height: root.height

        ObjectOnClick {}

        Title {
            width: parent.width
            height: 64
            fontSize: 42
            horizontalAlignment: root.home ? Qt.AlignLeft : Qt.AlignRight
        }
    }
}

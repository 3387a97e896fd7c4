import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Popups
import Pitchhaven.Shell

PageHeader {
    id: root

    Ribbon {
        objectName: "LeagueInfo"
        anchors.centerIn: parent
        width: root.width - 2 * (Theme.margin + Theme.touchSize + Theme.gap)
        height: root.height - Theme.gap
        tone: Theme.accentPanel
        fontSize: Theme.buttonSize
        labelName: "League"

        LeagueInfo {}
    }

    IconButton {
        objectName: "InfoButton"
        x: root.width - width - Theme.margin
        icon: "info"

        InfoButton {}
    }
}

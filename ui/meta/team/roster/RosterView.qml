import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Team

Item {
    id: root

    readonly property ScrollView list: rows

    component Heading: Body {
        height: 44
        fontSize: Theme.captionSize
        horizontalAlignment: Qt.AlignHCenter
    }

    Well {
        id: header

        x: Theme.margin
        y: Theme.smallGap
        width: root.width - 2 * x
        height: 92
        radius: Theme.smallRadius
        color: Theme.deepWell

        Heading { x: 72; y: 24; width: 260; text: Terms.t("game.teamScreen.table.player") }
        Heading { x: 436; y: 4; width: 164; text: Terms.t("misc.power") }
        Heading { x: 612; y: 4; width: 164; text: Terms.t("game.teamScreen.table.donated") }
        Heading { x: 436; y: 44; width: 340; color: Theme.muted; text: Terms.t("game.teamScreen.table.periods") }
        Heading { x: 784; y: 24; width: 108; text: Terms.t("game.teamScreen.table.online") }
    }

    ScrollList {
        id: rows

        objectName: "Roster"
        x: Theme.margin
        y: header.y + header.height + Theme.smallGap
        width: header.width
        height: root.height - y
        spacing: Theme.panelLip
        emptyIcon: "jersey"
        emptyText: Terms.t("game.teamScreen.table.empty")
        contentData: PlayersTeamTable {
            rowTemplate: Component { RosterRow {} }
        }
    }
}

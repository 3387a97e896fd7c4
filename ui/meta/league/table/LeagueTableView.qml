import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Localization

ScrollList {
    id: root

    readonly property Component row: Component { TableRow {} }
    readonly property Component iceRow: Component { TableRowDrovaline {} }

    objectName: "LeagueTable"
    anchors.fill: parent
    anchors.topMargin: Theme.gap - Theme.panelLip
    anchors.leftMargin: Theme.margin
    anchors.rightMargin: Theme.margin
    spacing: Theme.smallGap
    bottomPadding: Theme.smallGap
    empty: root.content.children.length <= 1
    contentData: Well {
        objectName: "TableHeader"
        width: root.width
        height: 60
        radius: Theme.smallRadius
        color: Theme.deepWell

        TableCells { anchors.fill: parent; isHeader: true }
    }

    LeagueTableScrollView { topPlacesTemplate: Theme.byEdition(root.row, root.row, root.iceRow) }

    TrophyBelow { list: root; name: "trophy-league" }

    ListPlaceholder {
        visible: root.empty
        icon: "trophy-league"
        text: Terms.t("game.leagueScreen.table.empty")
    }
}

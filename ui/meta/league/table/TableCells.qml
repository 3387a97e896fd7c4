import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

// The columns of the league table, for its header and its rows alike.
Item {
    id: root

    property bool isHeader: false

    component Cell: Headline {
        required property bool isHeader
        property string headerKey

        height: parent.height
        text: isHeader && headerKey ? Terms.t(headerKey) : ""
        fontSize: isHeader ? Theme.captionSize : Theme.bodySize
        color: isHeader ? Theme.muted : Theme.text
        outline: isHeader ? 0 : 3
        shadow: isHeader ? 0 : 2
    }

    Cell { objectName: "Position"; isHeader: root.isHeader; x: 8; width: 84 }
    Cell {
        objectName: "Team"
        isHeader: root.isHeader
        x: 186
        width: 330
        horizontalAlignment: Qt.AlignLeft
        headerKey: "game.leagueScreen.table.team"
    }
    Cell { objectName: "MP"; isHeader: root.isHeader; x: 520; width: 72; headerKey: "game.leagueScreen.table.played" }
    Cell { objectName: "W"; isHeader: root.isHeader; x: 594; width: 68; headerKey: "game.leagueScreen.table.wins" }
    Cell { objectName: "L"; isHeader: root.isHeader; x: 664; width: 68; headerKey: "game.leagueScreen.table.losses" }
    Cell { objectName: "Score"; isHeader: root.isHeader; x: 738; width: 134; headerKey: "game.leagueScreen.table.score" }
    Cell {
        objectName: "WinPCT"
        isHeader: root.isHeader
        x: 882
        width: 118
        fontSize: root.isHeader ? Theme.captionSize : Theme.titleSize
        headerKey: "game.leagueScreen.table.points"
    }
}

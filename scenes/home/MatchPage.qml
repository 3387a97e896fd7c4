import QtQuick
import Pitchhaven.Board
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen inningSubScreen

    objectName: "MatchSubScreen"
    paintedAhead: true
    header: PageHeader { titleKey: "misc.default" }

    MatchView {
        anchors.fill: parent
        floorPage: root.inningSubScreen
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Shell

// A strip of match days above the matches of the chosen one.
Item {
    id: root

    required property SubScreen matchPage
    required property int competition
    property alias stepWidth: strip.stepWidth
    // A cup's icon, for the room that its late rounds leave.
    property alias trophy: trophy.name

    anchors.fill: parent

    DayStrip {
        id: strip

        y: Theme.gap - Theme.panelLip
        width: root.width
        competition: root.competition
        onDayRequested: matches.clear()
    }

    CompetitionMatches {
        id: matches

        y: strip.y + strip.height + Theme.panelLip
        width: root.width
        height: root.height - y
        matchPage: root.matchPage
        competition: root.competition

        TrophyBelow { id: trophy; list: matches }
    }
}

import QtQuick
import Pitchhaven.FloorList
import Pitchhaven.Kit

FloorRow {
    tab: tab
    homeBadge: "../art/scored-blue.svg"
    awayBadge: "../art/scored-red.svg"

    MatchInningTabTirn {
        id: tab

        sprActiveDark: Qt.resolvedUrl("../art/grass-dark.svg")
        sprActiveLight: Qt.resolvedUrl("../art/grass-light.svg")
        sprPlayerIconDisabled: Qt.resolvedUrl("../art/jersey-rest.svg")
        sprGrayPower: Qt.resolvedUrl("../art/power-grey.svg")
        clrAllyTeamTint: Qt.tint(Theme.text, Theme.faded(Theme.own.top, 0.3))
        clrEnemyTeamTint: Qt.tint(Theme.text, Theme.faded(Theme.opponent.top, 0.3))
        clrInactiveTint: Theme.muted
    }
}

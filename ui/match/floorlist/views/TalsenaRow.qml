import QtQuick
import Pitchhaven.FloorList
import Pitchhaven.Kit

FloorRow {
    tab: tab

    MatchInningTabTalsena {
        id: tab

        sprActiveDark: Qt.resolvedUrl("../art/diamond-dark.svg")
        sprActiveLight: Qt.resolvedUrl("../art/diamond-light.svg")
        sprWon: Qt.resolvedUrl("../art/diamond-won.svg")
        sprLost: Qt.resolvedUrl("../art/diamond-lost.svg")
        sprPlayerIconDisabled: Qt.resolvedUrl("../art/jersey-rest.svg")
        sprGrayPower: Qt.resolvedUrl("../art/power-grey.svg")
        clrAllyTeamTint: Qt.tint(Theme.text, Theme.faded(Theme.own.top, 0.3))
        clrEnemyTeamTint: Qt.tint(Theme.text, Theme.faded(Theme.opponent.top, 0.3))
        clrInactiveTint: Theme.muted
    }
}

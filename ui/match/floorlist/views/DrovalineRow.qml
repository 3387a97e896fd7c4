import QtQuick
import Pitchhaven.Engine
import Pitchhaven.FloorList
import Pitchhaven.Kit

FloorRow {
    tab: tab
    backgroundData: [
        Picture {
            objectName: "Ice"
            anchors.fill: parent
            aspect: Picture.Crop
            radius: Theme.radius
            source: Qt.resolvedUrl("../art/ice.svg")
            visible: false
        },
        Picture {
            anchors.fill: parent
            aspect: Picture.Crop
            source: Qt.resolvedUrl("../art/rink-lines.svg")
        }
    ]

    MatchInningTabDrovaline {
        id: tab

        sprPlayerIconDisabled: Qt.resolvedUrl("../art/jersey-rest.svg")
        sprGrayPower: Qt.resolvedUrl("../art/power-grey.svg")
        clrAllyTeamTint: Qt.tint(Theme.text, Theme.faded(Theme.own.top, 0.3))
        clrEnemyTeamTint: Qt.tint(Theme.text, Theme.faded(Theme.opponent.top, 0.3))
        clrInactiveTint: Theme.muted
    }
}

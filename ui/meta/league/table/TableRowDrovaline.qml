import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Rankings

TableRowFace {
    id: root

    row: TableLeagueDrovaline {
        lightBcg: Theme.neutral.bottom
        darkBcg: Theme.panel.top
        mineBcg: Theme.ownPanel.top
        sprTrophies: root.trophies
        leftBcgs: ["row-gold", "row-silver", "row-bronze", "row-advance"].map(name => Theme.art(name))
        rightBcgs: ["row-gold", "row-silver", "row-bronze"].map(name => Theme.art(name))
    }
    medalData: [
        RowHalf { objectName: "Right"; isRight: true; source: Theme.art("row-plain") },
        RowHalf { objectName: "Left" }
    ]
}

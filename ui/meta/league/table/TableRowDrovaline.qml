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
        leftBcgs: [Theme.art("row-gold"), Theme.art("row-silver"), Theme.art("row-bronze"), Theme.art("row-advance")]
        rightBcgs: [Theme.art("row-gold"), Theme.art("row-silver"), Theme.art("row-bronze")]
    }
    medalData: [
        RowHalf { objectName: "Right"; isRight: true; source: Theme.art("row-plain") },
        RowHalf { objectName: "Left" }
    ]
}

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
        leftBcgs: [Theme.art("row-gold"), Theme.art("row-silver"), Theme.art("row-bronze"), "row-advance-left.svg"]
        rightBcgs: [Theme.art("row-gold"), Theme.art("row-silver"), Theme.art("row-bronze")]
    }
    // The right picture runs under the left one, which fades out below the podium.
    medalData: [
        RowHalf { objectName: "Right"; fillAmount: 1; source: Theme.art("row-plain") },
        RowHalf { objectName: "Left" }
    ]
}

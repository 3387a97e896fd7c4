import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.League

TableRowFace {
    id: root

    row: TableLeague {
        lightBcg: Theme.neutral.bottom
        darkBcg: Theme.panel.top
        mineBcg: Theme.ownPanel.top
        sprTrophies: root.trophies
        sprGlows: ["gold", "green", "orange", "red", "black"].map(tint => Qt.resolvedUrl(`glow-${tint}.svg`))
    }
    medalData: Picture {
        anchors.fill: parent
        source: Theme.art("row-advance")
        aspect: Picture.Stretch
    }
}

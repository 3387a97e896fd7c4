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
        sprGlows: ["glow-gold.svg", "glow-green.svg", "glow-orange.svg", "glow-red.svg", "glow-black.svg"]
    }
    medalData: Picture {
        anchors.fill: parent
        source: "row-advance.svg"
        aspect: Picture.Stretch
    }
}

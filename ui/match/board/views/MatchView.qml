import QtQuick
import Pitchhaven.FloorList
import Pitchhaven.Kit
import Pitchhaven.Shell

// The edition's score board, with the floor list scrolling away under it.
Item {
    id: root

    required property SubScreen floorPage

    readonly property bool bonusBelowBoard: Theme.edition === "talsena"
    readonly property real belowBoard: Theme.byEdition(340, 500, 340) + Theme.smallGap + 4 + ((board.item as BoardFrame)?.lateRow ?? 0)
    // The room above the first row, as the edition's board expects it.
    readonly property real inset: Theme.byEdition(235, 100, 235)

    FloorListView {
        y: root.belowBoard - root.inset
        width: root.width
        height: root.height - y
        topPadding: root.inset
        bottomPadding: root.bonusBelowBoard || !bonus.visible ? Theme.largeGap : bonus.height + Theme.largeGap
        floorPage: root.floorPage
    }

    Loader {
        id: board

        x: Theme.smallGap + 4
        width: root.width - 2 * x
        source: Theme.byEdition("TirnBoard.qml", "TalsenaBoard.qml", "DrovalineBoard.qml")
    }

    LiveBonusView {
        id: bonus

        x: Theme.gap
        y: root.bonusBelowBoard ? root.belowBoard - Theme.panelLip : root.height - height - Theme.margin
        width: root.width - 2 * x
    }
}

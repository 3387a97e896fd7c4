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

    // The rows show from where the first one rests, below the board and all that stands under it, down to the bonus
    // at the foot: none can peep through a gap or hide beneath them.
    Item {
        id: window

        y: root.belowBoard - root.inset + list.topPadding
        width: root.width
        height: (root.bonusBelowBoard || !bonus.visible ? root.height : bonus.y - Theme.smallGap) - y
        clip: true

        FloorListView {
            id: list

            y: -topPadding
            width: root.width
            height: window.height - y
            topPadding: root.inset
            bottomPadding: Theme.largeGap
            floorPage: root.floorPage
        }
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

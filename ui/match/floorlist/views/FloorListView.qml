import QtQuick
import Pitchhaven.FloorList
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

ScrollList {
    id: root

    required property SubScreen floorPage

    readonly property Component tirnRow: TirnRow {}
    readonly property Component talsenaRow: TalsenaRow {}
    readonly property Component drovalineRow: DrovalineRow {}
    readonly property Component separator: Item {
        objectName: "Separator"
        width: parent?.width ?? 0
        height: 92

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 80
            tone: Theme.accent
            labelName: "Period"
        }
    }

    objectName: "InningsScrollView"
    emptyIcon: "whistle"
    emptyText: Terms.t("game.homeScreen.matchSubScreen.empty")
    contentData: InningList {
        inningSubscreen: root.floorPage
        inningPrefab: Theme.byEdition(root.tirnRow, root.talsenaRow, root.drovalineRow)
        periodSeparatorPrefab: root.separator
        // Only ice hockey is played in three periods.
        separateEvery: Theme.byEdition(0, 0, 3)
        separateTitleId: "game.homeScreen.matchSubScreen.period"
    }
}

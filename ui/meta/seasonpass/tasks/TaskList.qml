import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.SeasonPass

ScrollList {
    id: root

    readonly property bool onIce: Theme.edition === "drovaline"

    component Divider: Item {
        id: divider

        property string key

        width: parent?.width ?? 0
        height: 92

        Headline {
            x: Theme.smallGap
            width: time.x - x - Theme.gap
            height: divider.height
            text: Terms.t(divider.key)
            fontSize: Theme.buttonSize
            horizontalAlignment: Qt.AlignLeft
        }
        CounterPill {
            id: time

            x: divider.width - width
            y: 8
            width: 290
            height: 76
            icon: "clock"
            labelName: "Time"
        }
    }

    objectName: "TaskList"
    emptyIcon: "target"
    emptyText: Terms.t("misc.loading")

    Component { id: dailyCell; TaskCell { Quest {} } }
    Component { id: seasonCell; TaskCell { seasonal: true; Quest {} } }
    Component { id: dailyIceCell; TaskCell { repeatsProgress: true; QuestDrovaline {} } }
    Component { id: seasonIceCell; TaskCell { seasonal: true; repeatsProgress: true; QuestDrovaline {} } }

    TasksScrollView {
        prfDailyDivider: Component {
            Divider { objectName: "DailyDivider"; key: "game.seasonPassScreen.tasks.dailyTitle" }
        }
        prfSeasonDivider: Component {
            Divider { objectName: "SeasonDivider"; key: "game.seasonPassScreen.tasks.seasonTitle" }
        }
        prfTabOfTabs: Component {
            Row { objectName: "TaskRow"; height: 400; spacing: 16 }
        }
        prfDailyTab: root.onIce ? dailyIceCell : dailyCell
        prfSeasonTab: root.onIce ? seasonIceCell : seasonCell
    }
}

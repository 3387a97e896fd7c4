import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.SeasonPass

Item {
    id: root

    property bool tasksShown: false

    // The half that is not chosen fades out and stays active, so that it can be built meanwhile.
    component Half: Item {
        id: half

        required property bool chosen

        opacity: half.chosen ? 1 : 0
        enabled: half.chosen

        Behavior on opacity {
            NumberAnimation { duration: Theme.quick }
        }
    }

    Column {
        id: top

        objectName: "TopPanelMask"
        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * Theme.margin
        spacing: Theme.smallGap + 4

        PassHeader { width: top.width; notifIcon: newSeason }

        GameTabBar {
            objectName: "TopPanel"

            GameTab {
                objectName: "Rewards"
                text: Terms.t("game.seasonPassScreen.rewards.title")
                selected: !root.tasksShown
                onClicked: root.tasksShown = false

                Picture {
                    objectName: "Bell"
                    x: Theme.gap
                    y: Theme.gap
                    width: 56
                    height: 56
                    source: "../art/bell.svg"
                }
            }

            GameTab {
                objectName: "Tasks"
                text: Terms.t("game.seasonPassScreen.tasks.title")
                selected: root.tasksShown
                onClicked: root.tasksShown = true

                Badge { id: newSeason; objectName: "NewSeason"; x: parent.width - width - Theme.gap; text: "!" }
            }
        }
    }

    Item {
        x: top.x
        y: top.y + top.height + top.spacing
        width: top.width
        height: root.height - y

        Half {
            objectName: "RewardsPanel"
            anchors.fill: parent
            chosen: !root.tasksShown

            RewardTrack { anchors.fill: parent }
        }

        Half {
            objectName: "TasksPanel"
            anchors.fill: parent
            chosen: root.tasksShown

            TaskList { anchors.fill: parent }
        }
    }

    PassOffer {}
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.SeasonPass
import Pitchhaven.Shell

Item {
    id: root

    Component {
        id: plainRow

        RewardRow {
            RewardTab { sprGold: Qt.resolvedUrl("../art/level-gold.svg"); sprLock: Theme.icon("lock") }
        }
    }

    Component {
        id: iceRow

        IceRewardRow {}
    }

    Panel {
        id: head

        objectName: "Head"
        width: root.width
        height: 226

        RewardsHead { rewardTabPrefab: Theme.edition === "drovaline" ? iceRow : plainRow }

        GameProgressBar { objectName: "ProgressBar"; x: 110; y: 38; width: head.width - x - 130; height: 64 }
        Icon { x: head.width - 124; y: 18; size: 104; name: "chest" }

        Icon {
            objectName: "Level"
            x: Theme.smallGap
            y: 2
            size: 132
            name: "star"

            Headline { objectName: "Text"; x: 22; y: 10; width: 88; height: 122; fontSize: Theme.titleSize }
        }

        Tag {
            x: Theme.gap
            y: 136
            width: 390
            height: 68
            tone: Theme.own
            fontSize: Theme.bodySize
            text: Terms.t("game.seasonPassScreen.rewards.free")
        }

        Tag {
            objectName: "SeasonPassColumn"
            x: head.width - width - Theme.gap
            y: 136
            width: 390
            height: 68
            tone: Theme.primary
            fontSize: Theme.bodySize
            text: Terms.t("game.seasonPassScreen.rewards.premium")

            Icon { objectName: "lock"; x: -Theme.gap; y: -8; size: 80; name: "lock" }
        }
    }

    ScrollArea {
        id: list

        objectName: "Scroll View"
        y: head.height + Theme.smallGap
        width: root.width
        height: root.height - y
        content: Item {
            width: list.width
            height: rows.height

            Column { id: rows; objectName: "Content"; width: list.width }
            Item { id: middleOfFirstView; y: list.height / 2 }
        }

        EmptyState {
            anchors.centerIn: parent
            visible: rows.children.length === 0
            icon: "chest"
            text: Terms.t("game.seasonPassScreen.rewards.empty")
        }
    }

    // Hints at the rest of the track until the player scrolls.
    Item {
        id: scrollHint

        objectName: "ScrollHint"
        x: root.width - 56
        y: root.height - 92

        Plate {
            width: 76
            height: 80
            radius: width / 2
            lip: 6
            tone: Theme.own
            visible: rows.height > list.height

            Icon { x: 12; y: 12; size: 52; name: "chevron-down" }
        }
    }

    ThresholdController { target: middleOfFirstView; yThreshold: -2.8; objectsToToggle: [scrollHint] }
}

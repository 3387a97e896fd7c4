import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell
import Pitchhaven.Team

Panel {
    id: root

    required property EditTeam editTeamScreen
    // A drag on the panel scrolls this list.
    required property ScrollView roster
    readonly property real textX: flag.x + flag.width + Theme.gap

    objectName: "TeamPanel"
    x: Theme.margin
    width: (root.parent?.width ?? 0) - 2 * Theme.margin
    height: 300
    tone: Theme.accentPanel

    TeamPanel { editTeamScreen: root.editTeamScreen }

    PointerArea {
        anchors.fill: parent

        TeamScrollView { sc: root.roster }
    }

    FlagView { id: flag; x: Theme.gap; y: Theme.smallRadius; size: 148 }

    Headline {
        objectName: "TeamName"
        x: root.textX
        y: Theme.smallGap
        width: promote.x - x - Theme.smallGap
        height: 84
        fontSize: 60
        horizontalAlignment: Qt.AlignLeft
    }

    StatLabel { objectName: "Level"; x: root.textX + 64; y: 102; width: 110; icon: "star" }
    StatLabel { objectName: "PlayerCount"; x: root.textX + 250; y: 102; width: 120; icon: "jersey" }
    StatLabel { objectName: "StadiumLevel"; x: root.textX + 450; y: 102; width: 90; icon: "stadium" }

    IconButton {
        id: promote

        objectName: "PromotionButton"
        x: edit.x - width - Theme.smallGap
        y: edit.y
        width: edit.width
        height: edit.height
        tone: Theme.premium
        icon: "captain"
        visible: false
    }

    IconButton {
        id: edit

        objectName: "EditButton"
        x: root.width - width - Theme.gap
        y: Theme.margin
        width: 108
        height: 116
        icon: "edit"
    }

    Item {
        x: Theme.gap
        y: 190
        width: root.width - 2 * x
        height: 84

        CounterPill { width: 270; height: parent.height; icon: "trophy"; labelName: "Position" }
        CounterPill { x: 280; width: 210; height: parent.height; icon: "bricks"; labelName: "Bricks" }
        CounterPill { x: 500; width: 230; height: parent.height; icon: "team-coin"; labelName: "TeamCoins" }

        GameButton {
            objectName: "DonateButton"
            x: parent.width - width
            y: -Theme.panelLip
            width: 224
            height: 100
            padding: Theme.smallGap
            text: Terms.t("game.teamScreen.donate.button")
        }
    }

    Panel {
        id: bar

        objectName: "PromotionBar"
        y: 172
        width: root.width
        height: root.height - y
        tone: Theme.premiumPanel

        InputBlocker { anchors.fill: parent }
        Icon { x: Theme.gap; y: 16; name: "captain" }

        Title {
            x: 128
            width: cancel.x - x - Theme.smallGap
            height: bar.height - bar.lip
            fontSize: Theme.bodySize + 4
            text: Terms.t("game.teamScreen.promotion.prompt")
        }

        GameButton {
            id: cancel

            objectName: "CancelButton"
            x: bar.width - width - Theme.gap
            y: 10
            width: 260
            height: 100
            padding: Theme.smallGap
            tone: Theme.danger
            text: Terms.t("misc.cancel")
        }
    }
}

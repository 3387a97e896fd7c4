import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile
import Pitchhaven.Shell

Item {
    id: root

    readonly property real innerWidth: root.width - 2 * Theme.gap
    readonly property real thirdWidth: (root.innerWidth - 2 * Theme.smallGap) / 3
    readonly property real halfWidth: (root.innerWidth - Theme.smallGap) / 2

    component Heading: SectionHeader {
        required property string key

        height: 64
        text: Terms.t(key)
    }

    component MedalCount: CounterPill {
        height: Theme.iconSize
        fontSize: Theme.titleSize
    }

    ProfileTab {}

    Headline {
        x: Theme.touchSize + Theme.largeGap
        y: Theme.smallGap
        width: 340
        height: Theme.touchSize
        horizontalAlignment: Qt.AlignLeft
        text: Terms.t("misc.bottomPanel.profile")
        transform: Translate { x: back.visible ? 0 : -Theme.touchSize }
    }

    BackToLastButton {
        id: back

        x: Theme.gap
        y: Theme.smallGap
    }

    PlayerIdView {
        objectName: "PlayerIdButton"
        anchors.verticalCenter: back.verticalCenter
        x: root.width - width - Theme.gap
        showPlayerId: false
    }

    ScrollList {
        objectName: "ProfileScrollView"
        x: Theme.gap
        y: Theme.touchSize + Theme.gap
        width: root.innerWidth
        height: root.height - y
        spacing: Theme.smallGap
        contentData: [
            PlayerCard { width: root.innerWidth },
            Row {
                spacing: Theme.smallGap

                StatTile { width: root.thirdWidth; valueName: "ScoreStat"; key: "game.profile.score"; picture: Theme.art("ball") }
                StatTile { width: root.thirdWidth; valueName: "PowerStat"; key: "misc.power"; picture: Theme.icon(Theme.powerSymbol) }
                StatTile { width: root.thirdWidth; valueName: "TalsenasStat"; key: "game.profile.jackpots"; picture: Theme.icon("crown") }
            },
            Row {
                spacing: Theme.smallGap

                StatTile { width: root.halfWidth; valueName: "GamesWonStat"; key: "game.profile.gamesWon"; picture: Theme.icon("whistle"); tone: Theme.confirmPanel }
                StatTile { width: root.halfWidth; valueName: "WinRateStat"; key: "game.profile.winRate"; picture: Theme.icon("target"); tone: Theme.premiumPanel }
            },
            Heading { key: "game.profile.medals" },
            Row {
                spacing: Theme.smallGap

                MedalCount { width: root.thirdWidth; icon: "medal-1"; labelName: "GoldMedals" }
                MedalCount { width: root.thirdWidth; icon: "medal-2"; labelName: "SilverMedals" }
                MedalCount { width: root.thirdWidth; icon: "medal-3"; labelName: "BronzeMedals" }
            },
            Heading { key: "game.profile.trophies" },
            TrophyShelf { width: root.innerWidth; slotType: TrophySlot.Gold; metal: "Gold" },
            TrophyShelf { width: root.innerWidth; slotType: TrophySlot.Silver; metal: "Silver" },
            TrophyShelf { width: root.innerWidth; slotType: TrophySlot.Bronze; metal: "Bronze" }
        ]
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Minigames

MinigameStage {
    id: root

    readonly property list<GiftCard> cards: [first, second, third]

    objectName: "Gift minigame"

    components: GiftMinigame {
        sprEnergy: Qt.resolvedUrl("art/gift-energy.svg")
        sprPower: Qt.resolvedUrl("art/gift-power.svg")
        sprXP: Qt.resolvedUrl("art/gift-xp.svg")
        sprEnergyPlus: Qt.resolvedUrl("art/gift-energy-plus.svg")
        sprPowerPlus: Qt.resolvedUrl("art/gift-power-plus.svg")
        sprXPplus: Qt.resolvedUrl("art/gift-xp-plus.svg")
        sprSpecialCardBack: Qt.resolvedUrl("art/gift-card-golden.svg")
        animDuration: 1.2
        animFps: 36
        animMaxSize: 4
        animOpacityMax: 215

        onStarted: {
            for (const card of [first, second, third])
                card.deal();
        }
        onCardChosen: card => {
            root.cards[card].choose();
            thanking.restart();
        }
    }

    BoardPanel {
        id: board

        shownWhole: root.entered
        y: 170
        width: 1032
        height: 780
        radius: Theme.largeRadius
        tone: Theme.premiumPanel
        rimColor: Theme.gold
        rimWidth: 6

        Sparkles { anchors.fill: parent }
    }

    Icon {
        x: (board.width - width) / 2
        y: -Theme.margin
        size: Theme.largeIconSize
        name: "gift"
    }

    Ribbon {
        x: (board.width - width) / 2
        y: board.y - height / 2
        tone: Theme.danger
        labelData: LocalizedText { key: "game.homeScreen.inningSubScreen.gift.title" }
    }

    GiftCard { id: first; number: 0 }
    GiftCard { id: second; number: 1 }
    GiftCard { id: third; number: 2 }

    Well {
        id: footer

        x: Theme.margin
        y: 808
        width: board.width - 2 * x
        height: 110

        Title {
            objectName: "HelpPlayer"
            x: Theme.gap
            width: footer.width - 2 * x
            height: footer.height
            horizontalAlignment: Qt.AlignHCenter

            LocalizedText { key: "game.homeScreen.inningSubScreen.gift.help" }
        }

        Row {
            id: bottomComment

            objectName: "BottomComment"
            visible: false
            anchors.centerIn: parent
            spacing: Theme.smallGap
            layoutDirection: Terms.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

            Remark { objectName: "SendText" }
            Icon { objectName: "Image"; size: 96 }
            Remark { objectName: "ToText"; color: Theme.gold }
        }

        PopUp { id: thanking; target: bottomComment }
    }

    component Remark: Headline {
        width: Math.min(implicitWidth, 400)
        height: 96
        fontSize: Theme.buttonSize
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell
import Pitchhaven.Spin

// The row of buttons, on an item that covers the spin panel. Each edition adds its kind of `BetControls`.
Item {
    id: root

    property SubScreen giftSubScreen
    readonly property real rowTop: 462
    readonly property real rowHeight: 146
    readonly property real rowMargin: 40

    objectName: "BetControls"

    IconButton {
        objectName: "GiftButton"
        x: root.rowMargin
        y: root.rowTop
        width: bet.width
        height: root.rowHeight
        tone: Theme.premium
        icon: "gift"

        ButtonAnimator {}
        GiftBadge {}
    }

    SpinButton {
        id: attack

        objectName: "AttackButton"
        x: (root.width - width) / 2
        y: root.rowTop
        width: 480
        height: root.rowHeight
        fontSize: Terms.rightToLeft ? Theme.buttonSize : Theme.headlineSize
        contentOffset: Terms.rightToLeft ? -26 : -20
        label.uppercase: true
        label.wrap: false
        labelName: "Label"
        labelData: LocalizedText { key: "misc.play" }

        LongPressEventTrigger {}
        PressedButton { buttonMovementY: 0 }

        Caption {
            objectName: "AutoAttackLabel"
            x: Theme.gap
            y: attack.faceHeight - height - 8
            width: attack.width - 2 * x
            height: 44
            horizontalAlignment: Qt.AlignHCenter
            color: Theme.goldPanel.lip

            LocalizedText { key: "game.homeScreen.inningSubScreen.attackButton.holdForAuto" }
        }

        Sparkles {
            anchors.fill: parent
            rate: 6
            style.size: 44

            PlayButtonEffect { idleColor: Theme.faded(Theme.text, 0.55); activeColor: Theme.text }
        }
    }

    SpinButton {
        id: bet

        objectName: "RightButton"
        x: root.width - width - root.rowMargin
        y: root.rowTop
        width: 220
        height: root.rowHeight
        padding: Theme.smallGap
        tone: bet.free ? Theme.confirm : Theme.own
        label.wrap: false
        labelName: "BetText"

        Headline {
            objectName: "FreeSpin"
            visible: false
            x: Theme.smallGap
            width: bet.width - 2 * x
            height: bet.faceHeight
            fontSize: Theme.buttonSize
            uppercase: true

            LocalizedText { key: "misc.free" }
        }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.FloorList
import Pitchhaven.Kit

InputBlocker {
    id: root

    readonly property bool inviting: Presence.shown && claim.interactable

    objectName: "LiveBonusTab"
    height: 128
    visible: false

    LiveBonusTab {}

    Panel { anchors.fill: parent; tone: Theme.premiumPanel; rimColor: Theme.gold }

    Icon {
        x: Theme.smallGap
        y: 6
        size: 108
        name: "gift"

        SequentialAnimation on rotation {
            running: root.inviting
            loops: Animation.Infinite
            alwaysRunToEnd: true

            NumberAnimation { to: -10; duration: Theme.quick }
            NumberAnimation { to: 10; duration: Theme.quick }
            NumberAnimation { to: 0; duration: Theme.normal; easing.type: Easing.OutBack }
            PauseAnimation { duration: Theme.slow }
        }
    }

    Title {
        objectName: "InfoText"
        x: 132
        y: 6
        width: stadium.x - x - Theme.smallGap
        height: 108
        fontSize: Theme.captionSize
        lineHeight: 1.05
        wrap: true
    }

    Item {
        id: stadium

        objectName: "StadiumBonus"
        x: claim.x - width - Theme.smallGap
        width: 120
        height: root.height

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 64; name: "stadium" }

        Title {
            objectName: "BonusValue"
            y: 70
            width: parent.width
            fontSize: Theme.captionSize
            horizontalAlignment: Qt.AlignHCenter
        }
    }

    GameButton {
        id: claim

        objectName: "Button"
        x: root.width - width - Theme.smallGap
        y: Theme.smallGap
        width: 230
        height: 98
        tone: Theme.confirm
        fontSize: Theme.titleSize
        icon: "energy"
        iconAfter: true
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

// What a claimed gift gave, popping out where its claim button stood and rising until it fades.
Item {
    id: root

    property alias text: chip.text
    readonly property real rise: Theme.touchSize

    objectName: "ClaimedGift"

    SelfDestroy { timeToDestroy: 2 * Theme.slow / 1000 }

    Burst {
        anchors.centerIn: parent
        playOnShow: true
        reach: Theme.largeIconSize
        tint: Theme.primary.top
    }

    Tag {
        id: chip

        x: -chip.width / 2
        height: Theme.buttonHeight
        tone: Theme.primary
        labelName: "Amount"
        fontSize: Theme.buttonSize
        transformOrigin: Item.Center

        SequentialAnimation on y {
            NumberAnimation {
                from: -chip.height / 2
                to: -chip.height / 2 - root.rise
                duration: 2 * Theme.slow
                easing.type: Easing.OutCubic
            }
        }

        SequentialAnimation on scale {
            NumberAnimation { from: 0.4; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
        }

        SequentialAnimation on opacity {
            PauseAnimation { duration: Theme.slow }
            NumberAnimation { to: 0; duration: Theme.slow }
        }
    }

}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// Marks its parent, the button of the gift inbox, while there is an unseen gift.
Item {
    anchors.fill: parent

    GiftNotification { notificationIcon: badge }

    Badge {
        id: badge

        readonly property bool shown: Presence.shown

        objectName: "NewGift"
        text: "!"

        SequentialAnimation on scale {
            running: badge.shown
            loops: Animation.Infinite

            NumberAnimation { to: 1.25; duration: Theme.quick }
            NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.OutBounce }
        }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

RewardStrip {
    id: root

    property alias icon: icon.name
    property alias title: title.text

    height: 260

    Icon {
        id: icon

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.largeIconSize
    }

    Title {
        id: title

        x: icon.x + icon.width + Theme.gap
        y: Theme.gap
        width: root.width - title.x - Theme.gap
        height: 64
        color: Theme.gold
    }

    Body {
        objectName: "Comment"
        x: title.x
        y: title.y + title.height
        width: title.width
        height: root.height - y - Theme.gap
        wrap: true
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

TapArea {
    id: root

    property alias showPlayerId: tab.showPlayerId

    objectName: "PlayerId"
    width: copy.x + copy.width + Theme.gap
    height: 72
    hitMargin: Theme.gap

    PlayerIdTab {
        id: tab

        sprCopied: Theme.icon("check-green")
    }

    Well { anchors.fill: parent }

    Caption {
        id: value

        objectName: "Value"
        x: Theme.gap
        width: Math.min(implicitWidth, Theme.popupWidth - Theme.touchSize)
        height: root.height
    }

    Item {
        id: copy

        objectName: "Copy"
        x: value.x + value.width + Theme.smallGap
        y: (root.height - height) / 2
        width: 44
        height: width

        Icon { objectName: "Symbol"; anchors.fill: parent; name: "copy" }
    }
}

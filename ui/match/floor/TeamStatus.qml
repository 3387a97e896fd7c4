import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

// Under a team's name: how many of its players are online.
Row {
    id: root

    required property bool home

    spacing: Theme.panelLip
    height: 40

    Icon { anchors.verticalCenter: parent.verticalCenter; name: "online"; size: 28; visible: count.visible }

    Caption {
        id: count

        objectName: root.home ? "OnlineHome" : "OnlineAway"
        height: root.height
        color: Theme.positive
    }

    Caption {
        height: root.height
        color: Theme.positive
        visible: count.visible

        LocalizedText { key: "game.homeScreen.inningSubScreen.online" }
    }

    Tag {
        objectName: root.home ? "StadiumPowerBonusHome" : "StadiumPowerBonusAway"
        height: root.height
        labelName: "Bonus"
        tone: Theme.confirm
        visible: false
    }
}

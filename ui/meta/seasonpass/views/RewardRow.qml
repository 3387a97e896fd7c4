import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// One level of the track: the free reward, the level, and the premium reward. Code tints the three grounds.
Item {
    id: root

    property alias dividerSource: divider.source
    property alias dividerData: divider.data
    readonly property real sideWidth: (root.width - divider.width) / 2
    readonly property int tileInset: 18

    component Ground: Picture {
        height: parent.height
        aspect: Picture.Stretch
        source: Qt.resolvedUrl("../art/strip.svg")
    }

    component Tile: Panel {
        property alias icon: prize.name

        anchors.fill: parent
        anchors.margins: root.tileInset
        radius: Theme.radius - Theme.panelLip

        Icon { id: prize; x: Theme.smallGap; y: 22; size: 108 }
    }

    // Ends a gap short of its tile's edge, whatever width the track leaves the row.
    component Amount: Headline {
        width: root.sideWidth - x - root.tileInset - Theme.gap
        height: 140
        y: 26
        fontSize: Theme.buttonSize
        horizontalAlignment: Qt.AlignLeft
        wrap: true
    }

    objectName: "RewardRow"
    width: parent?.width ?? 0
    height: 200

    Ground {
        objectName: "Silver"
        width: root.sideWidth

        Rectangle { anchors.fill: parent; color: Theme.faded(Theme.own.lip, 0.35) }
        Well {
            anchors.fill: parent
            anchors.margins: 18
            radius: Theme.radius - Theme.panelLip
            border.color: Theme.sheen
            border.width: Theme.rimWidth

            Icon { anchors.centerIn: parent; name: "minus"; opacity: 0.2 }
        }
        Tile { objectName: "Tile"; tone: Theme.ownPanel; icon: "gift"; visible: freeAmount.text !== "" }
    }

    Amount { id: freeAmount; objectName: "RewardFree"; x: 150 }
    Icon { objectName: "StatusFree"; x: 4; y: 4; size: 68; name: "check-green"; opacity: freeAmount.text ? 1 : 0 }

    Ground { id: divider; objectName: "Divider"; x: root.sideWidth; width: 156 }

    Ground {
        objectName: "Gold"
        x: root.width - width
        width: root.sideWidth

        Tile { objectName: "Tile"; tone: Theme.goldPanel; icon: "chest" }
        Amount { objectName: "Reward"; x: 150 }
        Picture { objectName: "Status"; x: 4; y: 4; width: 68; height: 68 }
    }

    Picture {
        objectName: "Level"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 124
        height: 124
        source: "../art/level-silver.svg"

        Headline { objectName: "Text"; anchors.fill: parent; anchors.margins: Theme.gap; fontSize: Theme.buttonSize }
        Headline { objectName: "QPs"; x: -8; y: 122; width: 140; fontSize: Theme.captionSize }
    }
}

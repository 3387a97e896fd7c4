import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Profile
import Pitchhaven.Team

Panel {
    id: root

    readonly property real faceHeight: root.height - root.lip

    objectName: "PlayerRow"
    width: root.parent?.width ?? 0
    height: Theme.touchSize
    radius: Theme.radius - Theme.panelLip
    tone: row.isMe ? Theme.ownPanel : Theme.panel

    OtherTeamTableRow { id: row }

    Headline { objectName: "Position"; x: Theme.smallGap; width: 60; height: root.faceHeight; fontSize: Theme.bodySize }

    TapArea {
        objectName: "Player"
        x: 84
        width: 280
        height: root.faceHeight

        PlayerProfileButton {}
        Title { objectName: "Name"; anchors.fill: parent; fontSize: Theme.bodySize }
    }

    Icon { objectName: "Online"; x: 380; y: (root.faceHeight - height) / 2; size: 36; name: "online" }
    Caption { objectName: "OnlineText"; x: 366; width: 68; height: root.faceHeight }

    StatLabel { objectName: "Level"; x: 492; y: (root.faceHeight - height) / 2; width: 70; iconSize: 44; icon: "star" }
    StatLabel {
        objectName: "Power"
        x: 622
        y: (root.faceHeight - height) / 2
        width: 100
        iconSize: 44
        icon: Theme.powerSymbol
    }

    GameButton {
        objectName: "Button"
        x: root.width - width - Theme.smallGap
        y: (root.faceHeight - height) / 2
        width: 116
        height: 88
        padding: Theme.panelLip
        fontSize: Theme.captionSize
        tone: row.isMe ? Theme.danger : Theme.neutral
        icon: row.isMe ? "" : "kick"
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Profile
import Pitchhaven.Shell
import Pitchhaven.Team

Item {
    id: root

    readonly property real faceHeight: root.height - Theme.panelLip

    objectName: "PlayerRow"
    width: root.parent?.width ?? 0
    height: Theme.rowHeight

    component Ground: Panel {
        anchors.fill: parent
        radius: Theme.radius - Theme.panelLip
    }

    component SeasonStat: Title {
        y: Theme.smallGap
        width: 156
        height: 56
        fontSize: Theme.bodySize
    }

    component OverallStat: Caption {
        y: 68
        width: 156
        height: 48
    }

    component Action: IconButton {
        x: parent.width - width - Theme.smallGap
        y: Theme.smallGap
        width: 104
        height: 104
    }

    PlayersTeamTableRow { id: row }

    Ground {
        objectName: "Background"
        tone: row.highlighted ? Theme.ownPanel : row.alternate ? Theme.popup : Theme.panel
        rimColor: row.highlighted ? Theme.gold : Theme.rim
    }

    Headline { objectName: "Position"; x: Theme.panelLip; width: 60; height: root.faceHeight; fontSize: Theme.bodySize }

    TapArea {
        objectName: "Player"
        x: 72
        width: 360
        height: root.faceHeight

        PlayerProfileButton {}
        SquareFlagView { anchors.verticalCenter: parent.verticalCenter; width: 80 }
        SeasonStat { objectName: "Name"; x: 96; width: parent.width - x }
        StatLabel { objectName: "Level"; x: 144; y: 68; width: 70; height: 48; iconSize: 40; fontSize: Theme.captionSize; icon: "star" }
        Icon { objectName: "CaptainBadge"; x: 214; y: 64; size: Theme.smallIconSize; name: "captain" }
    }

    SeasonStat { objectName: "SeasonPower"; x: 448 }
    OverallStat { objectName: "OverallPower"; x: 448 }
    SeasonStat { objectName: "SeasonTeamCoins"; x: 612; horizontalAlignment: Qt.AlignRight }
    OverallStat { objectName: "OverallTeamCoins"; x: 612; horizontalAlignment: Qt.AlignRight }

    Item {
        objectName: "Online"
        x: 788
        width: 100
        height: root.faceHeight

        Icon { objectName: "Indicator"; anchors.centerIn: parent; size: 48; name: "online" }
        Caption { objectName: "Text"; anchors.fill: parent; horizontalAlignment: Qt.AlignHCenter }
    }

    Action { objectName: "LeaveButton"; tone: Theme.danger; icon: "leave" }
    Action { objectName: "KickButton"; tone: Theme.neutral; icon: "kick" }

    GameButton {
        objectName: "PromoteButton"
        x: root.width - width - Theme.smallGap
        y: Theme.smallGap
        width: 216
        height: 104
        padding: Theme.smallGap
        fontSize: Theme.bodySize
        tone: row.confirming ? Theme.confirm : Theme.primary
    }
}

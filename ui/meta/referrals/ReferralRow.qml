import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Referrals
import Pitchhaven.Shell

ListRow {
    id: root

    objectName: "Friend"
    height: 148
    highlighted: claim.visible

    ReferralsTab {}

    Title {
        objectName: "Position"
        x: Theme.smallGap
        width: 76
        height: root.faceHeight
        horizontalAlignment: Qt.AlignHCenter
    }
    SquareFlagView { x: 100; y: (root.faceHeight - height) / 2 }
    Title { objectName: "Name"; x: 212; width: star.x - x - Theme.smallGap; height: root.faceHeight }
    Icon {
        id: star

        x: claim.visible ? claim.x - width - Theme.gap : root.width - width - Theme.margin
        y: 14
        size: 108
        name: "star"
    }
    Headline { objectName: "Level"; x: star.x + 22; y: star.y + 8; width: 64; height: 100; fontSize: Theme.bodySize }

    GameButton {
        id: claim

        objectName: "Claim"
        x: root.width - width - 16
        y: 14
        width: 260
        height: 112
        tone: Theme.confirm
    }
}

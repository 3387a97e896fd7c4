import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

Row {
    objectName: "Rewards"
    x: ((parent?.width ?? 0) - width) / 2
    bottomPadding: Theme.gap + Theme.smallGap
    spacing: Theme.margin

    RewardTile { objectName: "Energy"; icon: "energy" }
    RewardTile { objectName: "Gems"; icon: "gem" }
}

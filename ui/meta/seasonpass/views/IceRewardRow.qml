import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.SeasonPass

RewardRow {
    dividerSource: Qt.resolvedUrl("../art/ice-channel.svg")
    dividerData: Picture {
        objectName: "LightDivider"
        aspect: Picture.Stretch
        source: "../art/light.svg"
        color: Theme.well

        RectTransform { anchorMin: Qt.point(0.5, 0); anchorMax: Qt.point(0.5, 1); sizeDelta: Qt.point(32, 0) }
    }

    DrovalineRewardTab {
        sprGold: Qt.resolvedUrl("../art/level-gold.svg")
        sprLock: Theme.icon("lock")
        sprReadyHighlight: Qt.resolvedUrl("../art/level-highlight.svg")
    }
}

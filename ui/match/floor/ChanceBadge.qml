import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization

// Hangs over the side that would score if the floor ended now.
Picture {
    id: root

    readonly property bool shown: Presence.shown

    objectName: "ChanceToScore"
    width: 300
    height: 100
    source: "art/chance-blue.svg"
    transformOrigin: Item.Top

    RectTransform {
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(0, 1)
        pivot: Qt.point(0, 1)
        anchoredPosition: Qt.point(20, -170)
    }

    SequentialAnimation on scale {
        running: root.shown
        loops: Animation.Infinite

        NumberAnimation { to: 1.05; duration: Theme.slow; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.InOutSine }
    }

    Icon { x: 16; y: 12; name: "target"; size: Theme.smallIconSize }

    Headline {
        x: 76
        y: Theme.panelLip
        width: root.width - x - Theme.smallGap
        height: 68
        fontSize: Theme.captionSize
        lineHeight: 0.92
        uppercase: true
        wrap: !Terms.rightToLeft

        LocalizedText { key: "game.homeScreen.inningSubScreen.chanceToScore" }
    }
}

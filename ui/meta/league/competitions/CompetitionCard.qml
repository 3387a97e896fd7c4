import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Localization
import Pitchhaven.Shell

TapArea {
    id: root

    required property SubScreen page
    required property string titleKey
    property alias tone: panel.tone
    property alias trophy: trophy.name
    readonly property CompetitionTab tab: tab
    readonly property real faceHeight: root.height - Theme.lip
    readonly property real textX: 350

    CanvasGroup {}
    CompetitionTab {
        id: tab

        boundSubScreen: root.page
    }

    Panel {
        id: panel

        anchors.fill: parent
        lip: Theme.lip
    }

    Picture {
        width: root.width
        height: root.faceHeight
        source: "card-pattern.svg"
        aspect: Picture.Crop
    }

    Rays {
        anchors.centerIn: trophy
        width: Math.min(root.faceHeight * 1.15, 380)
        visible: root.enabled
    }

    Icon {
        id: trophy

        x: (root.textX - width) / 2
        y: (root.faceHeight - height) / 2
        size: 240
    }

    Headline {
        x: root.textX
        y: root.faceHeight / 2 - height
        width: arrow.x - x - Theme.smallGap
        height: 110
        horizontalAlignment: Qt.AlignLeft
        text: Terms.t(root.titleKey)
    }

    Well {
        x: root.textX
        y: root.faceHeight / 2 + Theme.smallGap
        width: status.width + 2 * status.x
        height: 80
        radius: height / 2
        visible: status.text !== ""

        Body {
            id: status

            objectName: "position"
            x: Theme.gap + Theme.panelLip
            width: Math.min(implicitWidth, arrow.x - root.textX - 2 * x - Theme.smallGap)
            height: parent.height
            color: Theme.gold
        }
    }

    Icon {
        id: arrow

        x: root.width - width - Theme.gap
        y: (root.faceHeight - height) / 2
        size: 72
        name: root.enabled ? "chevron-right" : "lock"
    }
}

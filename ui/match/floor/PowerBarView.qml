import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Floor

// The edition's ball rolls along the border between the two shares.
Well {
    id: root

    readonly property alias marker: marker
    readonly property real inset: 6
    readonly property real trackWidth: 936

    objectName: "ProgressBarPlate"
    width: root.trackWidth + 2 * root.inset
    height: 60
    radius: root.height / 2
    color: Theme.ink

    component Track: Picture {
        anchors.fill: parent
        anchors.margins: 6
        aspect: Picture.Stretch
        radius: height / 2
    }

    PowerBar {
        blueVariantPr: ownAtHome
        redVariantPr: ownAway
        glowBlueLeft: blueLeft
        glowRedLeft: redLeft
        glowBlueRight: blueRight
        glowRedRight: redRight
    }

    BarGlow { id: blueLeft; objectName: "GlowBlueLeft"; tone: Theme.own; anchors.horizontalCenter: root.left }
    BarGlow { id: redLeft; objectName: "GlowRedLeft"; tone: Theme.opponent; anchors.horizontalCenter: root.left }
    BarGlow { id: blueRight; objectName: "GlowBlueRight"; tone: Theme.own; anchors.horizontalCenter: root.right }
    BarGlow { id: redRight; objectName: "GlowRedRight"; tone: Theme.opponent; anchors.horizontalCenter: root.right }

    Track { id: ownAtHome; source: "art/bar-blue-home.svg" }
    Track { id: ownAway; source: "art/bar-blue-away.svg"; visible: false }

    Track {
        objectName: "ProgressEnemy"
        source: ownAtHome.visible ? "art/bar-red-away.svg" : "art/bar-red-home.svg"
        fillOrigin: Picture.FromRight
        fillAmount: 0
    }

    Item {
        id: marker

        objectName: "Light"
        width: 88
        height: width

        RectTransform { anchoredX: -root.trackWidth / 2 }

        Picture {
            anchors.fill: parent
            anchors.margins: -Theme.largeGap
            source: Theme.art("glow")
            color: Theme.gold
        }

        Picture {
            anchors.fill: parent
            source: Theme.art("ball")
            rotation: Theme.byEdition(1.3, 1.3, 0) * marker.x
        }
    }
}

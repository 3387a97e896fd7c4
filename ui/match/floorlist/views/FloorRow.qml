import QtQuick
import Pitchhaven.Engine
import Pitchhaven.FloorList
import Pitchhaven.Kit
import Pitchhaven.Shell

// What the editions' rows share. The row's component sets its size.
Item {
    id: root

    required property MatchInningTab tab
    property url homeBadge: "../art/scored-gold.svg"
    property url awayBadge: "../art/scored-gold.svg"
    property alias backgroundData: button.data
    readonly property bool shown: Presence.shown
    readonly property real faceWidth: 1016
    readonly property real finishedShade: Theme.byEdition(0.86, sprite.hasPicture ? 0.3 : 0.8, 0.45)

    // Everything on a side is placed by its distance from that side's edge.
    component Owners: Picture {
        id: owners

        property bool away

        x: owners.away ? parent.width - width - Theme.gap : Theme.gap
        y: 56
        width: 112
        height: 112

        Headline {
            objectName: "Name"
            x: owners.away ? -width - Theme.smallGap : owners.width + Theme.smallGap
            y: 6
            width: 236
            height: 100
            fontSize: Theme.bodySize
            horizontalAlignment: owners.away ? Qt.AlignRight : Qt.AlignLeft
            verticalAlignment: Qt.AlignTop
        }
    }

    component Scored: Picture {
        y: 112
        width: 72
        height: 72
        visible: false

        Picture { objectName: "Ball"; anchors.fill: parent; anchors.margins: 13; source: Theme.art("ball") }
    }

    component Figure: Headline {
        width: 170
        height: 64
        fontSize: Theme.titleSize
    }

    component Highlight: Picture {
        y: 186
        width: 280
        height: 72
    }

    component Glow: Picture {
        width: 500
        height: 260
    }

    objectName: "FloorRow"
    x: ((root.parent?.width ?? 0) - root.width) / 2

    Item {
        id: face

        x: (root.width - root.faceWidth) / 2
        width: root.faceWidth
        height: root.height - Theme.panelLip
        scale: button.pressed ? 0.975 : 1

        RoundedRectangle {
            y: Theme.panelLip
            width: face.width
            height: face.height
            radius: Theme.radius
            color: Theme.panel.lip
        }

        Button {
            id: button

            objectName: "InningButton"
            anchors.fill: parent

            InningButton {}

            RoundedRectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: root.tab.backgroundColor
                visible: !sprite.hasPicture
            }

            Picture {
                id: sprite

                anchors.fill: parent
                aspect: Picture.Crop
                radius: Theme.radius
                source: root.tab.backgroundSprite
            }
        }

        RoundedRectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: score.visible ? Theme.faded(Theme.panel.bottom, root.finishedShade) : Theme.clear
            border.color: timer.visible ? Theme.gold : Theme.rim
            border.width: timer.visible ? 6 : Theme.rimWidth
        }

        Item {
            id: score

            objectName: "Score"
            anchors.fill: parent

            Glow { objectName: "PowerBcgBig"; source: "../art/glow-blue.svg" }
            Glow { objectName: "PowerEnemyBcgBig"; anchors.right: parent.right; source: "../art/glow-red.svg" }

            Well { x: Theme.gap; y: 186; width: face.width - 2 * x; height: 72 }
            Highlight { objectName: "PowerBcg"; x: Theme.gap; source: "../art/winner-blue.svg" }

            Highlight {
                objectName: "PowerEnemyBcg"
                x: face.width - width - Theme.gap
                source: "../art/winner-red.svg"
            }

            Icon { objectName: "PowerIcon"; x: 48; y: 190; size: 62; name: "power" }
            Icon { objectName: "PowerIconEnemy"; x: face.width - 110; y: 190; size: 62; name: "power" }
            Figure { objectName: "Power"; x: 112; y: 190 }
            Figure { objectName: "PowerEnemy"; x: face.width - 282; y: 190 }

            Figure {
                objectName: "PowerMax"
                x: 170
                y: 110
                fontSize: Theme.bodySize
                color: Theme.gold
                horizontalAlignment: Qt.AlignLeft
            }

            Figure {
                objectName: "PowerEnemyMax"
                x: face.width - 340
                y: 110
                fontSize: Theme.bodySize
                color: Theme.gold
                horizontalAlignment: Qt.AlignRight
            }

            Headline {
                objectName: "ScoreText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 66
                width: 230
                height: 112
                fontSize: 96
            }
        }

        Well {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -4
            width: 290
            height: 60
            radius: Theme.smallRadius
            color: Theme.deepWell
        }

        Title {
            objectName: "Text"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 54
            fontSize: Theme.bodySize
            horizontalAlignment: Qt.AlignHCenter
            uppercase: true
        }

        Owners { objectName: "PlayerIcon"; source: Theme.icon("jersey") }
        Owners { objectName: "EnemyPlayerIcon"; away: true; source: "../art/jersey-red.svg" }
        Scored { objectName: "PlayerScoredHome"; x: 88; source: root.homeBadge }
        Scored { objectName: "PlayerScoredAway"; x: face.width - 160; source: root.awayBadge }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            size: 96
            name: Theme.powerSymbol
            visible: bar.visible
        }

        GameProgressBar {
            id: bar

            objectName: "ProgressBarPlate"
            x: Theme.gap
            y: 186
            width: face.width - 2 * x
            height: 72
            tone: Theme.opponent
            fillName: "ProgressEnemy"
            fillOrigin: Picture.FromRight
            color: Theme.clear

            Plate {
                z: -1
                anchors.fill: parent
                anchors.margins: bar.inset
                radius: height / 2
                lip: 0
                tone: Theme.own
            }

            Well { z: -2; anchors.fill: parent; color: Theme.deepWell }

            Picture {
                objectName: "Light"
                width: 84
                height: 84
                source: Theme.art("ball")

                RectTransform { anchoredX: bar.inset - bar.width / 2 }
            }
        }

        Item {
            objectName: "Power"

            Figure { objectName: "PowerValue"; x: 52; y: 190; horizontalAlignment: Qt.AlignLeft }
        }

        Item {
            objectName: "PowerEnemy"

            Figure { objectName: "PowerEnemyValue"; x: face.width - 222; y: 190; horizontalAlignment: Qt.AlignRight }
        }

        Plate {
            id: timer

            objectName: "Timer"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 274
            width: 440
            height: 102
            radius: Theme.margin
            lip: 10
            visible: false

            InningTimer {}

            Icon { x: Theme.gap; y: 18; size: 56; name: "play" }
            Headline { objectName: "Time"; x: 88; width: 310; height: 92; fontSize: 60; uppercase: true }

            SequentialAnimation on scale {
                running: timer.visible && root.shown
                loops: Animation.Infinite

                NumberAnimation { to: 1.05; duration: Theme.slow; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: Theme.slow; easing.type: Easing.InOutSine }
            }
        }

        NewsTicker { x: Theme.smallGap; y: 264; width: face.width - 2 * x; height: 60 }
    }
}

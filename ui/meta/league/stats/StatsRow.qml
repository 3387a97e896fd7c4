import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Profile
import Pitchhaven.Shell

Picture {
    id: root

    readonly property real faceHeight: root.height - Theme.panelLip

    objectName: "StatsRow"
    width: parent?.width ?? 0
    height: 132
    source: Theme.art("row-plain")
    aspect: Picture.Stretch
    color: Theme.clear
    scale: player.pressed ? 0.98 : 1

    component Medal: Icon {
        y: 10
        size: 60

        Headline { objectName: "Text"; x: -Theme.smallGap; y: 52; width: 84; height: 54; fontSize: Theme.bodySize }
    }

    StatsTab {
        clrBcg: [Theme.panel.top, Theme.neutral.bottom]
        sprBcg: [Theme.art("row-plain"), Theme.art("row-plain")]
        sprMetalBcg: [Theme.art("row-gold"), Theme.art("row-silver"), Theme.art("row-bronze")]
    }

    Picture {
        objectName: "HorizontalBackGround"
        anchors.fill: parent
        aspect: Picture.Stretch

        RoundedRectangle {
            objectName: "ScoreLine"
            width: root.width
            height: root.faceHeight
            radius: 28
            color: Theme.faded(Theme.own.top, 0.3)
            border.color: Theme.text
            border.width: 5
        }

        Headline { objectName: "Position"; x: 10; width: 90; height: root.faceHeight; fontSize: Theme.titleSize }
        Icon { id: star; x: 102; y: (root.faceHeight - height) / 2 - 4; size: 96; name: "star" }
        Headline {
            objectName: "Level"
            anchors.centerIn: star
            anchors.verticalCenterOffset: 6
            width: 68
            fontSize: Theme.captionSize
        }

        Title {
            objectName: "Team"
            x: 272
            y: 66
            width: 440
            height: 48
            fontSize: Theme.captionSize

            FlagView { x: -54; y: 1; size: 44 }
        }

        Headline {
            objectName: "Relative"
            x: 750
            width: 232
            height: root.faceHeight
            fontSize: Theme.buttonSize
            horizontalAlignment: Qt.AlignRight
        }

        Item {
            objectName: "Medals"
            x: 750

            Medal { objectName: "Gold"; name: "medal-1" }
            Medal { objectName: "Silver"; x: 88; name: "medal-2" }
            Medal { objectName: "Bronze"; x: 176; name: "medal-3" }
        }

        Button {
            id: player

            objectName: "Player"
            anchors.fill: parent

            PlayerProfileButton {}

            Headline {
                objectName: "Text"
                x: 216
                y: 8
                width: 500
                height: 60
                fontSize: Theme.titleSize - 4
                horizontalAlignment: Qt.AlignLeft
            }
        }
    }
}

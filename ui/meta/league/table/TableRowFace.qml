import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Shell

// A row of the league table without its component and its medal background, which differ between the editions.
TapArea {
    id: root

    required property TableLeague row
    property alias medalData: medal.data
    readonly property real faceHeight: root.height - Theme.panelLip
    readonly property list<url> trophies: [Theme.icon("medal-1"), Theme.icon("medal-2"), Theme.icon("medal-3")]

    objectName: "TableRow"
    width: parent?.width ?? 0
    height: Theme.touchSize - Theme.panelLip
    hitMargin: Theme.panelLip / 2

    Picture {
        objectName: "HorizontalBackGround"
        anchors.fill: parent
        source: Theme.art("row-plain")
        aspect: Picture.Stretch
        color: Theme.neutral.bottom

        Item {
            id: medal

            objectName: "MedalBcg"
            anchors.fill: parent
        }

        RoundedRectangle {
            width: root.width
            height: root.faceHeight
            radius: 26
            color: Theme.clear
            border.color: Theme.text
            border.width: 5
            visible: root.row.isMyTeam
        }

        Well {
            x: glow.x + Theme.panelLip
            y: 16
            width: glow.width - 2 * Theme.panelLip
            height: root.faceHeight - 2 * y
            radius: Theme.smallRadius
            color: Theme.shade
        }

        Picture {
            id: glow

            objectName: "Glow"
            x: 871
            width: 140
            height: root.faceHeight
        }

        Icon { objectName: "Trophy"; x: 10; y: (root.faceHeight - height) / 2; size: 80 }
        FlagView { x: 98; y: (root.faceHeight - height) / 2; size: 72 }
        Icon { objectName: "AdvanceIcon"; x: 140; y: 54; size: 44; name: "trophy-world-cup"; visible: root.row.advancing }
        TableCells { width: root.width; height: root.faceHeight }
    }
}

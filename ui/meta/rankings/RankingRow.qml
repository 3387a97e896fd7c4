import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Profile
import Pitchhaven.Rankings
import Pitchhaven.Shell

TapArea {
    id: root

    readonly property real faceHeight: root.height - Theme.panelLip

    objectName: "RankingRow"
    width: parent?.width ?? 0
    height: Theme.touchSize - Theme.panelLip
    hitMargin: Theme.panelLip / 2

    PlayerProfileButton {}

    RankingsTabController {
        sprGold: RLsprite { left: Theme.art("row-gold"); right: Theme.art("row-gold") }
        sprSilver: RLsprite { left: Theme.art("row-silver"); right: Theme.art("row-silver") }
        sprBronze: RLsprite { left: Theme.art("row-bronze"); right: Theme.art("row-bronze") }
        sprLevel: Theme.icon("star")
        sprMedals: Theme.icon("medal-1")
        sprSeasonPower: Theme.icon(Theme.powerSymbol)
        sprStadiumLevel: Theme.icon("stadium")
        clrLight: Theme.neutral.bottom
        clrDark: Theme.panel.top
    }

    Picture {
        objectName: "CasualBcg"
        anchors.fill: parent
        source: Theme.art("row-plain")
        aspect: Picture.Stretch
        color: Theme.panel.top
    }

    Item {
        objectName: "TopBcg"
        anchors.fill: parent

        RowHalf { objectName: "L" }
        RowHalf { objectName: "R"; isRight: true }

        RoundedRectangle {
            x: position.x + (position.width - width) / 2
            y: (root.faceHeight - height) / 2
            width: 80
            height: width
            radius: width / 2
            color: Theme.shade
            border.color: Theme.text
            border.width: 5
        }
    }

    Headline {
        id: position

        objectName: "Position"
        x: Theme.panelLip
        width: 124
        height: root.faceHeight
        fontSize: Theme.titleSize
        minimumScale: 0.5
    }

    Icon { objectName: "ArrowTop"; x: 52; y: -4; size: 36; name: "chevron-up" }
    Icon { objectName: "ArrowBottom"; x: 52; y: root.faceHeight - 34; size: 36; name: "chevron-down" }
    FlagView { x: 148; y: (root.faceHeight - height) / 2; size: 76 }
    SquareFlagView { x: 144; y: (root.faceHeight - height) / 2; width: 84 }
    Body { objectName: "Name"; x: 252; width: 480; height: root.faceHeight; fontSize: Theme.titleSize; weight: Font.Bold }

    Body {
        objectName: "Level"
        x: 740
        width: 168
        height: root.faceHeight
        fontSize: Theme.titleSize
        weight: Font.Bold
        horizontalAlignment: Qt.AlignRight
    }

    Icon { objectName: "LvlIcon"; x: 922; y: (root.faceHeight - height) / 2; size: 72 }
}

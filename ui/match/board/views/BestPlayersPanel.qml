import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile
import Pitchhaven.Shell

InputBlocker {
    id: root

    component Position: Item {
        id: position

        required property int place
        // The winner stands in the middle.
        readonly property int column: [1, 0, 2][position.place - 1]

        objectName: "Position " + position.place
        x: Theme.gap + position.column * (position.width + Theme.smallGap)
        y: position.place === 1 ? 60 : 82
        width: (parent.width - 2 * Theme.gap - 2 * Theme.smallGap) / 3
        height: parent.height - position.y - Theme.gap

        Picture { objectName: "Glow"; anchors.fill: parent; aspect: Picture.Stretch }

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: position.height - 108
            name: "medal-" + position.place
        }

        TapArea {
            objectName: "Name"
            anchors.fill: parent

            PlayerProfileButton {}

            Headline { x: Theme.smallGap; y: position.height - 110; width: position.width - 2 * x; fontSize: 42 }
        }

        Icon { x: power.x - width - 4; y: power.y - 2; size: 46; name: "power" }

        Title {
            id: power

            objectName: "Power"
            x: (position.width - width + 50) / 2
            y: position.height - 58
            fontSize: Theme.bodySize
            color: Theme.gold
        }
    }

    objectName: "BestPlayersTab"
    visible: false

    BestPlayersTab {
        glowBlue: Qt.resolvedUrl("../art/spotlight-blue.svg")
        glowRed: Qt.resolvedUrl("../art/spotlight-red.svg")
    }

    // Reaches up behind the board, so that no row shows between the two.
    Panel { anchors.fill: parent; anchors.topMargin: -Theme.largeGap }

    SectionHeader {
        x: Theme.margin
        width: root.width - 2 * x
        height: 64
        text: Terms.t("game.homeScreen.matchSubScreen.scoreBoard.bestPlayers")
    }

    Position { place: 2 }
    Position { place: 3 }
    Position { place: 1 }
    Sparkles { anchors.fill: parent }
}

import QtQuick
import Pitchhaven.Board
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization

// The framed view of the stadium in which the two teams stand, and below it the best players.
InputBlocker {
    id: root

    property real frameHeight
    property real bestPlayersHeight
    property alias sceneryData: scenery.data
    // Ink would turn ice grey.
    readonly property color dusk: Theme.byEdition(Theme.ink, Theme.ink, Theme.own.bottom)
    readonly property bool celebrating: bestPlayers.visible
    // The room that the late-comer's tag takes below the board, which the floor list leaves free.
    readonly property real lateRow: late.visible ? late.height + 2 * Theme.smallGap : 0

    BestPlayersPanel {
        id: bestPlayers

        x: Theme.smallGap
        y: root.frameHeight
        width: root.width - 2 * x
        height: root.bestPlayersHeight
    }

    Panel { width: root.width; height: root.frameHeight }

    Item {
        id: scenery

        x: Theme.smallGap
        y: Theme.smallGap
        width: root.width - 2 * x
        height: root.frameHeight - 2 * y - Theme.panelLip
        clip: true
    }

    RoundedRectangle {
        width: root.width
        height: root.frameHeight - Theme.panelLip
        radius: Theme.radius
        border.color: Theme.neutral.bottom
        border.width: Theme.smallGap + 1
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(root.dusk, 0.55) }
            GradientStop { position: 0.5; color: Theme.faded(root.dusk, Theme.byEdition(0.15, 0.2, 0.45)) }
            GradientStop { position: 1; color: Theme.faded(root.dusk, 0.6) }
        }

        RoundedRectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.clear
            border.color: Theme.neutral.top
            border.width: Theme.rimWidth + 1
        }
    }

    TeamSign { home: true }
    TeamSign { home: false }

    Tag {
        id: late

        objectName: "LateComment"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.frameHeight + (root.celebrating ? root.bestPlayersHeight : 0) + Theme.smallGap
        width: Math.min(implicitWidth, root.width - 2 * Theme.gap)
        height: 54
        text: Terms.t("game.homeScreen.matchSubScreen.scoreBoard.tooLate")
        visible: false
    }
}

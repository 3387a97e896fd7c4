import QtQuick
import Pitchhaven.Board
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization

// The board of a sport with a clock.
BoardFrame {
    id: root

    property real clockY: 214
    property alias pitchData: pitch.data

    component Line: Headline {
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.gap
        fontSize: Theme.captionSize
    }

    height: root.frameHeight
    frameHeight: 340
    bestPlayersHeight: 315
    // At rest the board shows this backdrop from 665 down; at the height of -350, from its top.
    sceneryData: Item {
        id: pitch

        objectName: "BcgPitch"
        width: parent.width
        height: 1400

        RectTransform {
            anchorMin: Qt.point(0.5, 1)
            anchorMax: Qt.point(0.5, 1)
            pivot: Qt.point(0.5, 0.75)
            anchoredY: 315
        }

        Picture { y: 620; width: pitch.width; height: width * 640 / 1080; source: Theme.art("field") }
    }

    NumberTabs { anchors.horizontalCenter: parent.horizontalCenter; y: 48; visible: false }

    Well {
        objectName: "TimeCounter"
        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.clockY
        width: 220
        height: 76
        color: Theme.deepWell
        border.color: Theme.gold
        border.width: Theme.rimWidth
        visible: false

        Icon { x: Theme.smallGap; y: 10; size: 56; name: "clock" }
        Headline { objectName: "Minutes"; x: 72; width: 132; height: 76; fontSize: Theme.buttonSize; color: Theme.gold }
    }

    Tag {
        objectName: "MatchEndedText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 220
        width: 300
        height: 68
        tone: Theme.primary
        fontSize: Theme.bodySize
        text: Terms.t("game.homeScreen.matchSubScreen.scoreBoard.matchEnded")
        visible: false
    }

    Well {
        objectName: "GameTime"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 48
        width: 330
        height: 240
        color: Theme.deepWell
        border.color: Theme.rim
        border.width: Theme.rimWidth
        visible: false

        Line { objectName: "Type"; y: 20; color: Theme.muted; uppercase: true }
        Line { objectName: "Time"; y: 62; fontSize: 96 }
        Line { objectName: "Day"; y: 176; color: Theme.gold; fontSize: Theme.bodySize }
    }
}

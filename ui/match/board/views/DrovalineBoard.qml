import QtQuick
import Pitchhaven.Board
import Pitchhaven.Engine
import Pitchhaven.Kit

TimedBoard {
    id: root

    objectName: "ScoreBoard"
    clockY: 20
    pitchData: [
        Picture {
            y: -300
            width: parent.width
            height: width * 640 / 1080
            source: Theme.art("field")
        },
        Rays {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 130 - height / 2
            visible: root.celebrating
        }
    ]

    DrovalineScoreBoard {}

    Well {
        objectName: "Back Plate Live"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 46
        width: 356
        height: 262
        color: Theme.deepWell
        border.color: Theme.accent.top
        border.width: Theme.rimWidth
        visible: false

        Title {
            objectName: "PeriodScore"
            x: Theme.gap
            y: 200
            width: parent.width - 2 * x
            horizontalAlignment: Qt.AlignHCenter
            fontSize: 42
            color: Theme.accent.top
        }
    }

    NumberTabs {
        objectName: "NumberTabsTotal Live"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        height: 136
        tone: Theme.panel
        numberColor: Theme.gold
        visible: false
    }
}

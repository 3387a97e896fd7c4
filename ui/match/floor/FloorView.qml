import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Emoji
import Pitchhaven.Floor
import Pitchhaven.Pitch
import Pitchhaven.Spin

// One floor of a match: the score board, the ground and the spin panel.
Item {
    id: root

    property SubScreen giftSubScreen
    // Hidden during a shot. The stands leave room for it at their left end.
    property Item backButton
    // What the page adds lies below the minigames.
    default property alias pageControls: controls.data
    readonly property real standsY: ground.y
    readonly property bool shooting: spin.shooting

    InningInfoTab {
        blueCTSBG: Qt.resolvedUrl("art/chance-blue.svg")
        redCTSBG: Qt.resolvedUrl("art/chance-red.svg")
        hourglass: Qt.resolvedUrl("art/players-home.svg")
        hourGlassRevert: Qt.resolvedUrl("art/players-away.svg")
    }

    PitchView {
        id: ground

        y: board.y + board.height - Theme.margin
        width: root.width
        height: root.height - y - spin.panelHeight + Theme.margin
        separator: bar.marker
    }

    Item {
        y: ground.y
        width: root.width

        PlayersPanel {}
    }

    Item {
        x: Theme.smallGap
        y: ground.y + ground.height - Theme.margin - Theme.smallGap
        width: root.width - 2 * x

        AssistTableView { objectName: "Team"; anchors.bottom: parent.top; source: "art/table-blue.svg" }
        AssistTableView { objectName: "TeamEnemy"; anchors.bottom: parent.top; anchors.right: parent.right; source: "art/table-red.svg" }
    }

    BoardPanel {
        id: board

        width: root.width
        height: 300
    }

    TeamSign { home: true; x: Theme.gap; y: board.y + 16 }
    TeamSign { home: false; x: root.width - width - Theme.gap; y: board.y + 16 }

    Item {
        objectName: "ScoreBoard"
        x: 144
        y: board.y + 76
        width: root.width - 2 * x

        TeamStatus { home: true }
        TeamStatus { home: false; anchors.right: parent.right }
    }

    Headline {
        id: score

        objectName: "ScoreText"
        anchors.horizontalCenter: parent.horizontalCenter
        y: board.y + Theme.smallGap
        width: 216
        height: 116
        fontSize: 100
        minimumScale: 0.3
        onTextChanged: cheer.restart()

        NumberAnimation { id: cheer; target: score; property: "scale"; from: 1.5; to: 1; duration: Theme.slow; easing.type: Easing.OutBounce }
    }

    Well {
        objectName: "TimePlate"
        anchors.horizontalCenter: parent.horizontalCenter
        y: board.y + 134
        width: 440
        height: 68
        color: Theme.deepWell

        Body { objectName: "Text"; x: Theme.gap; width: 196; height: parent.height; color: Theme.muted; horizontalAlignment: Qt.AlignHCenter }
        Icon { x: 226; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 44 }
        Title { objectName: "TimerText"; x: 274; width: 146; height: parent.height; color: Theme.gold; horizontalAlignment: Qt.AlignHCenter }
    }

    PowerBarView {
        id: bar

        anchors.horizontalCenter: parent.horizontalCenter
        y: board.y + 214
    }

    Item {
        objectName: "BackGround"
        x: 140
        y: board.y + 134
        width: root.width - 2 * x

        PowerPlate { home: true; x: -100 }
        PowerPlate { home: false; x: parent.width - width + 100 }
        ChanceBadge {}
    }

    NewsTicker {
        x: Theme.touchSize
        y: board.y + board.height
        width: root.width - x - Theme.smallGap
        height: 104
    }

    Item { id: controls; anchors.fill: parent }

    SpinArea {
        id: spin

        anchors.fill: parent
        giftSubScreen: root.giftSubScreen
        backButton: root.backButton
        emojiButton: emojiButton
        progressBar: bar
        resultPanelData: [
            GameButton {
                objectName: "AsistPlayersSwitch"
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 156
                height: 88
                tone: Theme.neutral
                visible: false

                Icon { x: Theme.smallGap; y: Theme.panelLip; name: "team"; size: 64 }

                Icon {
                    objectName: "Arrow"
                    x: 88
                    y: 16
                    name: "chevron-down"
                    size: Theme.largeGap

                    Behavior on rotation {
                        NumberAnimation { duration: Theme.quick }
                    }
                }
            },
            Item {
                objectName: "EmojiControl"
                anchors.fill: parent

                IconButton {
                    id: emojiButton

                    objectName: "EmojiButton"
                    x: parent.width - width - Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    height: 88
                    icon: "emoji"
                    iconSize: 64
                    tone: Theme.neutral
                }
            }
        ]
    }

    EmojiPickerView {
        x: Theme.gap
        y: root.height - spin.panelHeight - height - Theme.smallGap
        width: root.width - 2 * x
        button: emojiButton
    }
}

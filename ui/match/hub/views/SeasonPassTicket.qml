import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

TapArea {
    id: root

    required property SubScreen seasonPassPage

    objectName: "SeasonPassTicket"

    TopButtonsSeasonPassTicket { seasonPassDefaulsSubScreen: root.seasonPassPage }

    Panel { anchors.fill: parent; tone: Theme.popup; rimColor: Theme.gold }

    Picture {
        x: -10
        width: 160
        height: width
        source: Theme.art("glow")
        color: Theme.gold
    }

    Icon {
        objectName: "Ticket"
        x: 14
        y: 24
        size: 112
        name: "ticket"

        Picture {
            id: glint

            readonly property bool shown: Presence.shown

            objectName: "Glint"
            x: -14
            y: -14
            width: 72
            height: 72
            source: Theme.art("spark")

            SequentialAnimation on scale {
                running: glint.shown
                loops: Animation.Infinite

                NumberAnimation { from: 0; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
                NumberAnimation { to: 0; duration: Theme.slow; easing.type: Easing.InQuad }
                PauseAnimation { duration: Theme.slow }
            }
        }
    }

    Item {
        x: 138
        y: countdown.visible ? 0 : 18
        width: buy.x - x - Theme.smallGap - 4
        height: root.height

        Title { y: 12; width: parent.width; height: 46; fontSize: 36; text: Terms.t("game.pages.seasonPass") }

        Caption { id: countdown; objectName: "Countdown"; y: 112; width: parent.width; height: 42; color: Theme.gold }

        GameProgressBar {
            objectName: "Progressbar"
            y: 66
            width: parent.width - 20
            height: 40
            fillName: "ProgressMask"

            Icon {
                objectName: "Level"
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - 52
                size: 76
                name: "star"

                Headline { objectName: "Text"; anchors.fill: parent; anchors.topMargin: 6; fontSize: Theme.captionSize }
            }
        }

        Tag {
            objectName: "Completed"
            y: 62
            width: parent.width
            height: 50
            tone: Theme.confirm
            text: Terms.t("game.homeScreen.matchesSubScreen.seasonPass.completed")
            visible: false
        }
    }

    GameButton {
        id: buy

        objectName: "Button"
        anchors.right: parent.right
        anchors.rightMargin: 18
        y: 30
        width: Math.min(220, root.width * 0.23)
        height: 104
        tone: Theme.confirm
        fontSize: Theme.bodySize
        text: Terms.t("misc.buy")

        Icon { objectName: "Image"; anchors.centerIn: parent; anchors.verticalCenterOffset: -4; size: 64; name: "check" }
    }
}

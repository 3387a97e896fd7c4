pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

Item {
    id: root

    // Without one, the bar is only for show.
    property ScreenSwitcher switcher: null
    readonly property real buttonWidth: root.width / 6

    objectName: "BottomBar"
    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.bottomBarHeight
    enabled: root.switcher !== null

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.smallRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panel.bottom }
            GradientStop { position: 1; color: Theme.bar }
        }

        Rectangle {
            width: root.width
            height: Theme.rimWidth
            color: Theme.rim
        }
    }

    Picture {
        width: root.buttonWidth
        height: Theme.largeGap
        source: Theme.art("glow")
        aspect: Picture.Stretch
        color: highlight.color

        RectTransform {
            anchorMin: Qt.point(0.5, 0)
            anchorMax: Qt.point(0.5, 0)
        }

        PositionReproducer { rectTransform: highlightRect; copyX: true }
    }

    RoundedRectangle {
        id: highlight

        objectName: "ChristmasHighlight"
        width: Theme.iconSize
        height: Theme.panelLip
        radius: height / 2

        RectTransform {
            id: highlightRect

            anchorMin: Qt.point(0.5, 0)
            anchorMax: Qt.point(0.5, 0)
            pivot: Qt.point(0.5, 0)
            anchoredX: root.buttonWidth / 2
        }

        GradientColorChanger {
            color1: Theme.own.top
            color2: Theme.accent.top
            color3: Theme.primary.top
            transitionSpeed: 0.25
        }
    }

    Row {
        BottomBarButton {
            objectName: "ShopButton"
            width: root.buttonWidth
            screen: root.switcher ? root.switcher.shopScreen : null
            titleKey: "misc.bottomPanel.shop"
            iconSource: Theme.icon("shop")
            highlight: highlight
        }

        BottomBarButton {
            id: league

            objectName: "LeagueButton"
            width: root.buttonWidth
            screen: root.switcher ? root.switcher.leagueScreen : null
            titleKey: "misc.bottomPanel.league"
            iconSource: Theme.icon("trophy")
            highlight: highlight

            Sparkles {
                id: sparkles

                anchors.fill: league.picture
                rate: 10
                visible: false
            }
        }

        BottomBarButton {
            objectName: "ReferralsButton"
            width: root.buttonWidth
            screen: root.switcher ? root.switcher.referralsScreen : null
            titleKey: "misc.bottomPanel.referrals"
            iconSource: Theme.icon("gift")
            highlight: highlight
        }

        BottomBarButton {
            id: home

            objectName: "HomeButton"
            width: root.buttonWidth
            screen: root.switcher ? root.switcher.homeScreen : null
            titleKey: "misc.bottomPanel.play"
            iconSource: Theme.art("ball")
            highlight: highlight
            selectedAtFirst: true
        }

        BottomBarButton {
            objectName: "ProfileButton"
            width: root.buttonWidth
            screen: root.switcher ? root.switcher.profileScreen : null
            titleKey: "misc.bottomPanel.profile"
            iconSource: Theme.icon("profile")
            highlight: highlight
        }

        BottomBarButton {
            objectName: "TeamButton"
            width: root.buttonWidth
            screen: root.switcher ? root.switcher.teamScreen : null
            titleKey: "misc.bottomPanel.team"
            iconSource: Theme.icon("team")
            highlight: highlight
        }
    }

    TimelineRepeat {
        timeline1: ballRoll
        timeline2: trophyShake
    }

    Timeline {
        id: ballRoll

        NumberAnimation {
            target: home.picture
            property: "rotation"
            from: 0
            to: 360
            duration: Theme.slow
            easing.type: Easing.InOutBack
        }
    }

    Timeline {
        id: trophyShake

        SequentialAnimation {
            ScriptAction { script: glint.Receive() }
            NumberAnimation { target: league.picture; property: "rotation"; to: -14; duration: Theme.quick }
            NumberAnimation {
                target: league.picture
                property: "rotation"
                to: 0
                duration: 2 * Theme.slow
                easing.type: Easing.OutElastic
            }
            ScriptAction { script: glintSwitch.DisableObjects() }
        }
    }

    SignalReceiver {
        id: glint

        onReceived: glintSwitch.EnableObjects()
    }

    TimelineController {
        id: glintSwitch

        disabledObjects: [sparkles]
        enableObjects: [sparkles]
    }
}

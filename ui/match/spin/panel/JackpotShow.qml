import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

// Three colours of fireworks. When they go off, a banner and confetti join them.
Item {
    id: root

    readonly property alias red: red
    readonly property alias blue: blue
    readonly property alias yellow: yellow

    signal started

    component Shells: Fireworks {
        anchors.fill: parent
        anchors.margins: 180
    }

    Rectangle {
        y: -Theme.largeGap
        width: root.width
        height: root.height - 2 * y
        visible: banner.visible
        opacity: Math.min(1, banner.scale)
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 0.3; color: Theme.dim }
            GradientStop { position: 0.85; color: Theme.dim }
            GradientStop { position: 1; color: Theme.clear }
        }
    }

    Shells {
        id: red

        style.tints: [Theme.danger.top]
    }

    Shells {
        id: blue

        style.tints: [Theme.own.top]
    }

    Shells {
        id: yellow

        style.tints: [Theme.gold]
        onEmitted: {
            showing.restart();
            confetti.Play();
            root.started();
        }
    }

    Confetti {
        id: confetti

        width: root.width
    }

    Item {
        id: banner

        objectName: "JackpotBanner"
        visible: showing.running
        x: root.width / 2
        y: root.height - 300

        Rays { anchors.centerIn: parent }

        Icon {
            x: -width / 2
            y: -height - Theme.gap
            name: "crown"
            size: 220
        }

        Ribbon {
            anchors.centerIn: parent
            width: 900
            height: 180
            tone: Theme.premium
            fontSize: Theme.displaySize
            labelData: LocalizedText { key: "game.homeScreen.inningSubScreen.jackpot" }
        }
    }

    SequentialAnimation {
        id: showing

        NumberAnimation { target: banner; property: "scale"; from: 0; to: 1; duration: 450; easing.type: Easing.OutBack }
        PauseAnimation { duration: 1400 }
        NumberAnimation { target: banner; property: "scale"; to: 0; duration: Theme.normal; easing.type: Easing.InBack }
    }
}

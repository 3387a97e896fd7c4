import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A figure that stands with its feet at (footX, footY) of its parent.
Item {
    id: root

    required property bool home
    required property real footX
    required property real footY
    readonly property string colour: root.home ? "blue" : "red"
    readonly property int facing: root.home ? 1 : -1
    readonly property bool shown: Presence.shown
    readonly property real bodyHeight: 160
    property real leap: 0
    // Whether a change of power makes the figure leap.
    property bool cheers: true
    // How far the ball rises and turns at the top of a breath.
    readonly property real ballLift: Theme.byEdition(14, 0, 0)
    readonly property real ballTurn: Theme.byEdition(60, 0, 0) * root.facing

    component PlateLine: Title {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 148
        height: 38
        fontSize: Theme.captionSize
        minimumScale: 0.75
        horizontalAlignment: Qt.AlignHCenter
    }

    x: root.footX - root.width / 2
    y: root.footY - root.height
    width: 160
    height: root.bodyHeight
    transformOrigin: Item.Bottom

    // A breath sinks the body a little and lifts the ball and the emoji. The animations move them directly: a
    // property that they all followed would run their bindings on every frame of every figure.
    SequentialAnimation {
        running: root.shown
        loops: Animation.Infinite

        // Breathing in, each figure at a pace of its own.
        ParallelAnimation {
            id: breathIn

            readonly property int duration: 2 * Theme.normal + Math.abs(root.footX + root.footY) % 200

            BreathStep { target: sink; property: "yScale"; to: 1 - 0.035; duration: breathIn.duration }
            BreathStep { target: emojiBob; property: "y"; to: -6; duration: breathIn.duration }
            BreathStep { target: ballBob; property: "x"; to: 8 * root.facing; duration: breathIn.duration }
            BreathStep { target: ballBob; property: "y"; to: -root.ballLift; duration: breathIn.duration }
            BreathStep { target: ball; property: "rotation"; to: root.ballTurn; duration: breathIn.duration }
        }
        ParallelAnimation {
            id: breathOut

            readonly property int duration: 2 * Theme.normal

            BreathStep { target: sink; property: "yScale"; to: 1; duration: breathOut.duration }
            BreathStep { target: emojiBob; property: "y"; to: 0; duration: breathOut.duration }
            BreathStep { target: ballBob; property: "x"; to: 0; duration: breathOut.duration }
            BreathStep { target: ballBob; property: "y"; to: 0; duration: breathOut.duration }
            BreathStep { target: ball; property: "rotation"; to: 0; duration: breathOut.duration }
        }
    }

    component BreathStep: NumberAnimation {
        easing.type: Easing.InOutSine
    }

    SequentialAnimation {
        id: cheer

        NumberAnimation { target: root; property: "leap"; to: 1; duration: Theme.quick; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "leap"; to: 0; duration: 3 * Theme.quick; easing.type: Easing.OutBounce }
    }

    Picture {
        objectName: "bg"
        y: root.height - 38
        width: root.width
        height: 60
        source: `art/smudge-${root.colour}.svg`
        scale: 1 - 0.2 * root.leap
    }

    Item {
        y: -30 * root.leap
        width: root.width
        height: root.height
        transform: Scale { id: sink; origin.y: root.height }

        Picture {
            objectName: "body"
            anchors.fill: parent
            source: `art/${Theme.edition}-${root.colour}.svg`
            transform: Scale { origin.x: root.width / 2; xScale: root.facing }
        }

        Headline {
            objectName: "jersey"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 73
            width: 58
            height: 46
            fontSize: Theme.bodySize
            minimumScale: 0.4
        }

        Icon {
            objectName: "captain"
            x: (root.width - width) / 2 - 46 * root.facing
            y: 58
            name: "captain"
            size: 46
            visible: false
        }
    }

    // Name and power share one plate below the feet, clear of the emoji and of the neighbours.
    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 2
        width: Math.min(root.width, Math.max(name.implicitWidth, power.implicitWidth) + Theme.gap)
        height: 70
        radius: Theme.smallRadius
        color: Theme.deepWell

        PlateLine { id: name; objectName: "name"; y: 2 }

        PlateLine {
            id: power

            objectName: "power"
            y: 33
            color: Theme.gold
            scale: 1 + 0.25 * root.leap
            onTextChanged: if (root.shown && root.cheers) cheer.restart()
        }
    }

    Picture {
        id: ball

        objectName: "ball"
        x: (root.width - width) / 2 + 58 * root.facing
        y: root.height - height - 4
        width: 54
        height: width
        source: Theme.art("ball")
        transform: Translate { id: ballBob }
        visible: false
    }

    Picture {
        objectName: "emoji"
        x: (root.width - width) / 2 + 66 * root.facing
        y: 2
        width: 76
        height: width
        transform: Translate { id: emojiBob }
    }
}

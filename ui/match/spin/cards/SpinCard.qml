import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// The card animator moves the card itself; the flourishes here move only its body.
TapArea {
    id: root

    // -1, 0 or 1, from left to right.
    required property int place
    readonly property real pitch: 333.4

    function tremble() {
        trembling.restart();
    }

    function spread() {
        spreading.restart();
    }

    function settle() {
        settling.restart();
    }

    width: 300
    height: 340

    RectTransform { anchoredX: root.place * root.pitch }
    SetAlphaAndFlowAnim { animTime: 0.25; animFPS: 60; startAlpha: 1; additionOnly: true }

    Picture {
        id: halo

        anchors.centerIn: parent
        width: 640
        height: 700
        opacity: 0
        aspect: Picture.Stretch
        source: Theme.art("glow")
        color: Theme.gold
    }

    Item {
        id: body

        width: root.width
        height: root.height
        transform: Scale { id: flip; origin.x: root.width / 2 }

        Picture {
            objectName: "Face"
            anchors.fill: parent
            source: "../art/card-down-" + Theme.edition + ".svg"
        }

        Picture {
            objectName: "Symbol"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -6
            width: 272
        }
    }

    ParallelAnimation {
        id: trembling

        SequentialAnimation {
            PauseAnimation { duration: Theme.normal }
            ParallelAnimation {
                NumberAnimation { target: halo; property: "opacity"; to: 1; duration: Theme.quick }
                NumberAnimation { target: body; property: "scale"; to: 1.12; duration: Theme.normal }
            }
            PauseAnimation { duration: Theme.normal }
            ParallelAnimation {
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: Theme.normal }
                NumberAnimation { target: body; property: "scale"; to: 1; duration: Theme.quick }
            }
        }

        SequentialAnimation {
            PauseAnimation { duration: Theme.normal }
            SequentialAnimation {
                loops: 4

                NumberAnimation { target: body; property: "rotation"; to: -4; duration: 50 }
                NumberAnimation { target: body; property: "rotation"; to: 4; duration: 50 }
            }
            NumberAnimation { target: body; property: "rotation"; to: 0; duration: 50 }
        }
    }

    NumberAnimation {
        id: spreading

        target: body
        property: "x"
        from: -root.place * root.pitch
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: settling

        target: flip
        property: "xScale"
        from: 0.2
        to: 1
        duration: Theme.quick
        easing.type: Easing.OutQuad
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Minigames

// A zone's button. It shows a target, then the ball, a glove or nothing.
TapArea {
    id: root

    required property int zone
    // The centre of the button, and the spot from which the ball comes.
    readonly property point centre: Qt.point(516 + (root.zone - 2) * 270, 316)
    required property point spot
    property real flight: 1

    function receive(zone: int) {
        if (zone !== root.zone)
            return;
        appearing.complete();
        flying.restart();
    }

    function burst(tint: color) {
        impact.tint = tint;
        impact.Play();
    }

    objectName: "Shoot " + root.zone
    x: root.centre.x - width / 2
    y: root.centre.y - height / 2
    width: 200
    height: 200

    Burst {
        id: impact

        anchors.centerIn: parent
        reach: 300
    }

    Item {
        readonly property real remaining: 1 - root.flight

        x: (root.spot.x - root.centre.x) * remaining
        y: (root.spot.y - root.centre.y) * remaining - 110 * Math.sin(root.flight * Math.PI)
        width: root.width
        height: root.height
        rotation: -720 * remaining
        scale: 1 - 0.25 * remaining

        Picture {
            id: image

            objectName: "Image"
            anchors.fill: parent
            source: "art/target.svg"
            onSourceChanged: appearing.restart()
        }
    }

    PopUp {
        id: appearing

        target: image
        from: 0.6
    }

    NumberAnimation {
        id: flying

        target: root
        property: "flight"
        from: 0
        to: 1
        duration: 480
        easing.type: Easing.OutSine
    }
}

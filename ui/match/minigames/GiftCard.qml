import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// A player who may get the gift, and the gift that it would be.
TapArea {
    id: root

    // From 0.
    required property int number

    function deal() {
        root.z = 0;
        dealing.restart();
    }

    function choose() {
        root.z = 1;
        burst.Play();
    }

    objectName: "Card " + (root.number + 1)
    width: 300
    height: 480

    RectTransform { anchoredPosition: Qt.point((root.number - 1) * 334, -Theme.largeGap) }

    Picture {
        objectName: "Glow"
        anchors.centerIn: parent
        width: 760
        height: 1000
        aspect: Picture.Stretch
        source: Theme.art("glow")
        color: Theme.gold
    }

    Burst {
        id: burst

        anchors.centerIn: parent
        reach: 480
        style.size: 70
    }

    Item {
        id: body

        width: root.width
        height: root.height

        Picture {
            objectName: "Back"
            anchors.fill: parent
            source: "art/gift-card.svg"
        }

        Picture {
            objectName: "Image"
            x: (root.width - width) / 2
            y: 246 - height
            width: 200
            height: 200
            source: Theme.icon("gift")
        }

        FlagView {
            objectName: "TeamLogo"
            x: (root.width - width) / 2
            y: 252
        }

        Headline {
            objectName: "PlayerName"
            x: Theme.gap
            y: 346
            width: root.width - 2 * x
            height: 56
            fontSize: Theme.titleSize
        }

        Caption {
            objectName: "TeamName"
            x: Theme.gap
            y: 400
            width: root.width - 2 * x
            height: 44
            horizontalAlignment: Qt.AlignHCenter
        }
    }

    SequentialAnimation {
        id: dealing

        PropertyAction { target: body; property: "scale"; value: 0 }
        PauseAnimation { duration: Theme.quick + root.number * 90 }
        ParallelAnimation {
            NumberAnimation { target: body; property: "scale"; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
            NumberAnimation { target: body; property: "y"; from: 420; to: 0; duration: Theme.normal; easing.type: Easing.OutCubic }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// What the last spin gave. While there is nothing to show, a row of lamps takes its place.
RoundedRectangle {
    id: root

    property bool spinning: false
    readonly property bool shown: Presence.shown
    readonly property int lampCount: 5
    property real litLamp
    // Whole, so that the lamps follow the sweep only when it moves on to the next one.
    readonly property int litIndex: root.spinning ? Math.floor(root.litLamp) : -1
    readonly property real prizeAlpha: amount.text ? amount.color.a : 0

    function pop() {
        popping.restart();
    }

    objectName: "ResultTable"
    width: 600
    height: 80
    radius: height / 2
    color: Theme.well
    border.color: Theme.faded(Theme.gold, 0.25 + 0.6 * root.prizeAlpha)
    border.width: Theme.rimWidth

    NumberAnimation on litLamp {
        running: root.spinning && root.shown
        from: 0
        to: root.lampCount
        duration: 450
        loops: Animation.Infinite
    }

    Item {
        width: root.width - (bonus.visible && bonus.text ? bonus.width : 0)
        height: root.height

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap
            opacity: Math.max(0, 1 - 3 * root.prizeAlpha)

            Repeater {
                model: root.lampCount

                Icon {
                    required property int index
                    readonly property bool lit: root.litIndex === index

                    name: "star"
                    size: 44
                    opacity: lit ? 1 : 0.3
                    scale: lit ? 1.3 : 1
                }
            }
        }

        Row {
            id: prize

            anchors.centerIn: parent
            spacing: Theme.smallGap

            Icon {
                objectName: "Symbol"
                opacity: amount.text ? 1 : 0
                size: root.height - Theme.smallGap
                anchors.verticalCenter: parent.verticalCenter
            }

            Headline {
                id: amount

                objectName: "Text"
                height: root.height
                fontSize: 60
            }
        }
    }

    Headline {
        id: bonus

        objectName: "Bonus"
        visible: false
        x: root.width - width - Theme.gap
        width: Math.min(implicitWidth, 220)
        height: root.height
        fontSize: Theme.captionSize
        color: Theme.positive
    }

    NumberAnimation {
        id: popping

        target: prize
        property: "scale"
        from: 2
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutBack
    }
}

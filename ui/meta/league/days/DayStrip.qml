pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.League

// The match days of one competition, with the chosen one in the middle.
PointerArea {
    id: root

    property alias competition: days.type
    property real stepWidth: 200
    // The switcher rests the chosen day 440 from the anchor, which centres a day that is 200 wide.
    readonly property point contentAnchor: Qt.point((100 - root.stepWidth / 2) / 1080, 0.5)

    signal dayRequested

    objectName: "DayStrip"
    height: 148
    draggable: true

    DayStepSwitcher {
        stepWidth: root.stepWidth
        dragStep: 80
        onDayRequested: root.dayRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.well
    }

    Item {
        objectName: "Viewport"
        anchors.fill: parent
        clip: true

        Row {
            objectName: "Content"
            height: root.height

            RectTransform {
                anchorMin: root.contentAnchor
                anchorMax: root.contentAnchor
                pivot: Qt.point(0, 0.5)
                anchoredX: 440
            }

            DaySwitcher {
                id: days

                dayTemplate: Component {
                    DayButtonView {
                        width: root.stepWidth
                        height: root.height
                    }
                }
            }
        }
    }
}

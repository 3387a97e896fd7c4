pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// The open list of a dropdown. It covers the canvas, so that a press beside the options closes it.
InputBlocker {
    id: root

    required property Dropdown dropdown
    property real minimumWidth: 0
    readonly property real visibleRows: 6.5
    readonly property rect anchor: root.dropdown.mapToItem(root.dropdown.overlay, 0, 0, root.dropdown.width,
                                                           root.dropdown.height)

    objectName: "DropdownList"
    width: root.dropdown.overlay.width
    height: root.dropdown.overlay.height
    onClicked: root.dropdown.choose(root.dropdown.value)

    Panel {
        readonly property real below: root.anchor.bottom + Theme.panelLip

        x: Math.min(root.anchor.x, root.width - width - Theme.smallGap)
        y: below + height < root.height ? below : Math.max(Theme.gap, root.anchor.top - Theme.panelLip - height)
        width: Math.max(root.anchor.width, root.minimumWidth)
        height: Math.min(root.dropdown.count, root.visibleRows) * Theme.touchSize + 2 * Theme.smallGap + lip
        tone: Theme.popup
        rimColor: Theme.own.top

        ListView {
            id: list

            anchors.fill: parent
            anchors.margins: Theme.smallGap
            anchors.bottomMargin: Theme.smallGap + Theme.panelLip
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.dropdown.count
            Component.onCompleted: list.positionViewAtIndex(root.dropdown.value, ListView.Center)

            delegate: Button {
                id: row

                required property int index

                objectName: "Option" + row.index
                width: list.width
                height: Theme.touchSize
                onClicked: root.dropdown.choose(row.index)

                Well {
                    anchors.fill: parent
                    radius: Theme.radius - Theme.smallGap
                    color: row.pressed ? Theme.rim : row.index === root.dropdown.value ? Theme.own.bottom : Theme.clear
                }

                DropdownEntry {
                    anchors.fill: parent
                    text: root.dropdown.option(row.index).text
                    picture: root.dropdown.option(row.index).picture
                }
            }
        }

        ScrollMark {
            view: list
        }
    }
}

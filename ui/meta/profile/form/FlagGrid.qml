pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization

// The open list of the country picker. A press beside it closes it.
InputBlocker {
    id: root

    required property Dropdown dropdown
    readonly property int columns: 6
    // The framed popup that the picker stands in, if any: the list takes its place, ribbon over ribbon.
    readonly property Item host: root.frameAround(root.dropdown)

    function frameAround(item: Item): Item {
        for (let above = item.parent; above; above = above.parent) {
            if (above.contentTop !== undefined && above.titled)
                return above;
        }
        return null;
    }

    objectName: "DropdownList"
    width: root.dropdown.overlay.width
    height: root.dropdown.overlay.height
    onClicked: root.dropdown.choose(root.dropdown.value)

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    PopupFrame {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        // Read again once the list stands on the overlay.
        y: root.host && root.parent?.parent ? root.host.mapToItem(root, 0, 0).y : (root.height - frame.height) / 2
        width: root.host?.width ?? frame.implicitWidth
        height: grid.y + grid.height + Theme.largeGap
        title: Terms.t("game.profile.edit.country")

        GridView {
            id: grid

            x: Theme.margin
            y: frame.contentTop
            width: frame.width - 2 * x
            height: 6.5 * grid.cellHeight
            cellWidth: Math.floor(grid.width / root.columns)
            cellHeight: grid.cellWidth
            cacheBuffer: 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.dropdown.count
            Component.onCompleted: grid.positionViewAtIndex(root.dropdown.value, GridView.Center)

            delegate: TapArea {
                id: cell

                required property int index

                objectName: "Option" + cell.index
                width: grid.cellWidth
                height: grid.cellHeight
                onClicked: root.dropdown.choose(cell.index)

                Well {
                    anchors.fill: parent
                    anchors.margins: Theme.rimWidth
                    radius: Theme.smallRadius
                    color: cell.index === root.dropdown.value ? Theme.gold : Theme.well
                }

                Picture {
                    objectName: "Flag"
                    anchors.fill: parent
                    anchors.margins: Theme.smallGap + Theme.rimWidth
                    source: root.dropdown.option(cell.index).picture
                    aspect: Picture.Crop
                    radius: Theme.smallGap
                }
            }
        }

        ScrollMark { view: grid }
    }
}

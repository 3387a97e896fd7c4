import QtQuick
import Pitchhaven.Kit

// Fills its parent with a column of `header` items and, below them, an unnamed item for the content.
Item {
    id: root

    property alias header: header.data
    default property alias content: body.data

    anchors.fill: parent

    Column {
        id: header

        width: root.width
        topPadding: header.children.length > 0 ? Theme.smallGap : 0
        spacing: Theme.smallGap
    }

    Item {
        id: body

        y: header.height
        width: root.width
        height: root.height - y
    }
}

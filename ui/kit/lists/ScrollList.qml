import QtQuick
import Pitchhaven.Kit

// A scrolling column of rows, which says so when it has none.
ScrollArea {
    id: root

    property alias contentName: column.objectName
    property alias contentData: column.data
    property alias spacing: column.spacing
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    property alias emptyIcon: emptyState.icon
    property alias emptyText: emptyState.text
    property bool empty: column.visibleChildren.length === 0

    content: Column {
        id: column

        objectName: "Content"
        width: root.width
        spacing: Theme.smallGap + 4
        bottomPadding: Theme.gap
    }

    EmptyState {
        id: emptyState

        anchors.centerIn: parent
        width: root.width
        visible: root.empty && root.emptyText !== ""
    }
}

import QtQuick
import Pitchhaven.Kit

// Shows a competition's trophy in the room that a short list leaves. It stands in that list.
Item {
    id: root

    required property ScrollList list
    property alias name: trophy.name
    readonly property Item lastRow: root.list.content.children[root.list.content.children.length - 1] ?? null
    // The world cup's final brings a trophy of its own.
    readonly property bool wanted: root.name !== "" && !root.list.empty && root.lastRow?.objectName !== "FinalsBackground"

    y: root.list.content.height
    z: -1
    width: root.list.width
    height: root.list.height - y
    visible: root.wanted && root.height > 2 * Theme.largeIconSize

    Rays { anchors.centerIn: parent; width: 1.4 * trophy.size }
    Icon { id: trophy; anchors.centerIn: parent; size: root.height > 480 ? 420 : 300 }
}

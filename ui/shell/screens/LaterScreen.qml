import QtQuick
import Pitchhaven.Shell

// A screen that is made after the scene's first frame, or at once when it is needed first. Its `content` is a
// `Component` holding the screen's frame, which sees the scene's ids as if it stood in its place.
Item {
    property alias content: slot.content
    readonly property ScreenSlot slot: slot

    anchors.fill: parent

    ScreenSlot { id: slot }
}

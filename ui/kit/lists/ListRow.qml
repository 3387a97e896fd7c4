import QtQuick
import Pitchhaven.Kit

// A row as wide as its list. It is a button, and dips only while `interactable`.
TapArea {
    id: root

    property bool highlighted: false
    property Tone tone: root.highlighted ? Theme.ownPanel : Theme.panel
    // The height of the face, for centring what stands in the row.
    readonly property real faceHeight: root.height - Theme.panelLip

    implicitWidth: root.parent?.width ?? 0
    implicitHeight: Theme.rowHeight

    Panel {
        anchors.fill: parent
        radius: Theme.radius - Theme.panelLip
        tone: root.tone
    }
}

import QtQuick
import Pitchhaven.Kit

// A raised surface: a shaded face above a darker lip.
Rectangle {
    id: root

    property Tone tone: Theme.panel
    property real lip: Theme.panelLip
    property color rimColor: Theme.rim
    property real rimWidth: Theme.rimWidth

    radius: Theme.radius
    color: root.tone.lip

    Rectangle {
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        border.color: Qt.tint(root.tone.top, root.rimColor)
        border.width: root.rimWidth
        gradient: Gradient {
            GradientStop { position: 0; color: root.tone.top }
            GradientStop { position: 1; color: root.tone.bottom }
        }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A raised surface: a shaded face above a darker lip.
RoundedRectangle {
    id: root

    property Tone tone: Theme.panel
    property real lip: Theme.panelLip
    property color lipColor: root.tone.lip
    property color rimColor: Theme.rim
    property real rimWidth: Theme.rimWidth

    radius: Theme.radius
    color: "transparent"

    RoundedRectangle {
        // The lip shows only below the face and beside its lower corners. Beneath the rest of an opaque face it would
        // be drawn for nothing, so there it is only as tall as those need, with its upper corners well under the face.
        readonly property bool faceHidesTop: root.tone.top.a === 1 && root.tone.bottom.a === 1
                                             && root.height - root.lip >= 3 * root.radius

        y: root.height - height
        width: root.width
        height: faceHidesTop ? root.lip + 2 * root.radius : root.height
        radius: root.radius
        color: root.lipColor
    }

    RoundedRectangle {
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        border.color: Qt.tint(root.tone.top, root.rimColor)
        border.width: root.rimWidth
        gradient: root.tone.face
    }
}

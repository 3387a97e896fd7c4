pragma ComponentBehavior: Bound

import QtQuick
import Pitchhaven.Kit

// A raised surface: a shaded face above a darker lip.
Rectangle {
    id: root

    property Tone tone: Theme.panel
    property real lip: Theme.panelLip
    property color lipColor: root.tone.lip
    property color rimColor: Theme.rim
    property real rimWidth: Theme.rimWidth
    // For a large panel that stays on screen, such as a page's board: see `middle`.
    property bool opaqueMiddle: false

    radius: Theme.radius
    color: "transparent"

    Rectangle {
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

    Rectangle {
        width: root.width
        height: root.height - root.lip
        radius: root.radius
        border.color: Qt.tint(root.tone.top, root.rimColor)
        border.width: root.rimWidth
        gradient: root.tone.face
    }

    // A large opaque face is blended only at its rim and corners, which are smoothed: an opaque copy of its middle lies
    // above it, which the renderer draws in its opaque pass first, so that the face beneath is blended only around it.
    // For a panel that is shown whole or not at all: at half opacity the middle would be drawn over the face twice.
    Repeater {
        id: middle

        readonly property real faceHeight: root.height - root.lip
        // Clear of the rim and of its smoothing on the inside.
        readonly property real inset: 2 * root.rimWidth

        // The face's own gradient at `at` units from its top, which runs between the inner edges of its rim.
        function shade(at) {
            const top = root.tone.top, bottom = root.tone.bottom;
            const t = (at - root.rimWidth) / (middle.faceHeight - 2 * root.rimWidth);
            return Qt.rgba(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1);
        }

        model: root.opaqueMiddle && root.tone.top.a === 1 && root.tone.bottom.a === 1
               && middle.faceHeight > 2 * root.radius && root.width > 2 * middle.inset ? 1 : 0
        delegate: Rectangle {
            x: middle.inset
            y: root.radius
            width: root.width - 2 * middle.inset
            height: middle.faceHeight - 2 * root.radius
            gradient: Gradient {
                GradientStop { position: 0; color: middle.shade(root.radius) }
                GradientStop { position: 1; color: middle.shade(middle.faceHeight - root.radius) }
            }
        }
    }
}

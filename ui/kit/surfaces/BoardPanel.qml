import QtQuick
import Pitchhaven.Kit

// A large panel, such as a page's board. An opaque face is blended only at its rim and corners, which are smoothed: an
// opaque copy of its middle lies above it, which the renderer draws in its opaque pass first, so that the face beneath
// and whatever lies under the panel are left to the depth test.
Panel {
    id: root

    // False while the panel or what holds it fades in or out: faded, the middle would be drawn over the face twice.
    property bool shownWhole: true

    Rectangle {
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

        visible: root.shownWhole && root.tone.top.a === 1 && root.tone.bottom.a === 1 && middle.faceHeight > 2 * root.radius
                 && root.width > 2 * middle.inset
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

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// The glossy surface of buttons, tags and bars.
Panel {
    id: root

    readonly property real glossInset: Math.min(10, root.height * 0.09)

    tone: Theme.primary
    lip: Theme.lip
    rimWidth: 0

    RoundedRectangle {
        // Drawn in further on a rounder plate, so that it stays inside the curve.
        x: root.glossInset * 1.2 + Math.max(0, root.radius - root.glossInset - height / 2) * 0.65
        y: root.glossInset * 0.7
        width: Math.max(0, root.width - 2 * x)
        height: Math.min((root.height - root.lip) * 0.42, Theme.touchSize / 2)
        radius: Math.max(0, root.radius - root.glossInset)
        gradient: Theme.glossFace
    }
}

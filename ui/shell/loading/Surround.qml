import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Fills a window that is wider than the canvas, beside it, with the edition's backdrop in shade, so that a tablet shows
// the stadium going on rather than bare bars.
Rectangle {
    id: root

    required property Item canvas
    // The canvas goes before its surround when the window closes.
    readonly property real canvasLeft: canvas?.x ?? 0
    readonly property real canvasScale: canvas?.scale ?? 0
    readonly property real canvasRight: canvasLeft + (canvas?.width ?? 0) * canvasScale

    anchors.fill: parent
    color: Theme.skyBottom
    // Hidden while the canvas covers the window's width, so that a phone draws nothing more.
    visible: canvasLeft >= 1 || canvasRight <= width - 1

    Picture {
        anchors.fill: parent
        source: Theme.art("backdrop")
        aspect: Picture.Crop
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.ink
        opacity: 0.6
    }

    Repeater {
        model: [-1, 1]

        // A shadow that the canvas casts on either side.
        Rectangle {
            required property int modelData

            width: Theme.gap * 2 * root.canvasScale
            height: root.height
            x: modelData > 0 ? root.canvasRight : root.canvasLeft - width
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: modelData > 0 ? Theme.ink : "transparent" }
                GradientStop { position: 1; color: modelData > 0 ? "transparent" : Theme.ink }
            }
        }
    }
}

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

    // The shadows that the canvas casts on either side.
    Rectangle {
        width: Theme.gap * 2 * root.canvasScale
        height: root.height
        x: root.canvasLeft - width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.ink }
        }
    }

    Rectangle {
        width: Theme.gap * 2 * root.canvasScale
        height: root.height
        x: root.canvasRight
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}

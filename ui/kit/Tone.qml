import QtQml
import QtQuick

// The colours of a raised surface: its face from top to bottom, and the lip below it.
QtObject {
    id: root

    required property color top
    required property color bottom
    required property color lip
    // One gradient for every face of this tone, where each surface made its own, with two stops and their bindings.
    readonly property Gradient face: Gradient {
        GradientStop { position: 0; color: root.top }
        GradientStop { position: 1; color: root.bottom }
    }
}

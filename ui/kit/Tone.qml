import QtQml
import QtQuick

// The colours of a raised surface: its face from top to bottom, and the lip below it.
QtObject {
    required property color top
    required property color bottom
    required property color lip
}

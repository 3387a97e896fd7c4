import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Stands in for the rows of a list whose failures are only logged: a spinner at first, then the empty state.
Item {
    id: root

    property alias icon: emptyState.icon
    property alias text: emptyState.text
    readonly property bool shown: Presence.shown
    readonly property int patience: 1500

    objectName: "Placeholder"
    anchors.fill: parent
    onShownChanged: root.shown ? waiting.restart() : waiting.stop()

    PauseAnimation {
        id: waiting

        duration: root.patience
    }

    Spinner {
        anchors.centerIn: parent
        visible: waiting.running
    }

    EmptyState {
        id: emptyState

        anchors.centerIn: parent
        visible: !waiting.running
    }
}

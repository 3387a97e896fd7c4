import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Shell

// A top-level screen: every `ScreenPage` below it is one of its pages.
Item {
    readonly property GameScreen screen: screen

    anchors.fill: parent
    opacity: 0
    enabled: false

    CanvasGroup {}
    GameScreen {
        id: screen

        loadingScreen: overlay.view
    }

    LoadingOverlay {
        id: overlay

        z: 1
    }
}

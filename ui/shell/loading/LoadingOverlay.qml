import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Dim {
    readonly property LoadingScreenView view: view

    objectName: "LoadingOverlay"
    color: Theme.ink
    opacity: 0
    enabled: false

    CanvasGroup {}
    LoadingScreenView { id: view }

    Spinner {
        id: spinner

        anchors.centerIn: parent
        size: Theme.largeIconSize
    }

    Title {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: spinner.bottom
        anchors.topMargin: Theme.gap
        text: Terms.t("game.loadingScreen.title")
    }
}

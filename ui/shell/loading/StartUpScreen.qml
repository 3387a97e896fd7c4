import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// The loading screen of the entry scene.
Item {
    id: root

    objectName: "LoadingScreen"
    anchors.fill: parent

    TitleArt {}

    PlayerIdView {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.largeGap
    }

    Well {
        anchors.fill: notice
        anchors.margins: -Theme.smallGap
        color: Theme.deepWell
        visible: notice.text !== ""
    }

    Headline {
        id: notice

        objectName: "Notice"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: bar.top
        anchors.bottomMargin: Theme.largeGap
        width: Theme.popupWidth
        wrap: true
        fontSize: Theme.bodySize
        color: Theme.gold
    }

    GameProgressBar {
        id: bar

        objectName: "LoadingBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 260
        width: 840
        height: 72
        inset: Theme.panelLip
        border.color: Theme.neutral.top
        border.width: Theme.rimWidth
        fillName: "ProgressEnemy"

        ProgressBar {}

        SpinningBall {
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(0, bar.width * bar.value - bar.height / 2) - (width - bar.height) / 2
            size: 104
        }
    }

    Title {
        anchors.left: bar.left
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        text: Terms.t("game.loadingScreen.title")
    }

    Title {
        objectName: "ProgressText"
        anchors.right: bar.right
        anchors.top: bar.bottom
        anchors.topMargin: Theme.gap
        color: Theme.gold
    }

    Caption {
        objectName: "Version"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
    }
}

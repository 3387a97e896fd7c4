import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups

Item {
    objectName: "CreditsPopup"
    anchors.fill: parent

    CreditsPopup { movingAsSubtitles: true }
    PopIn { item: frame }

    PopupFrame {
        id: frame

        anchors.centerIn: parent
        height: 1400
        titled: false

        Picture {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            width: 700
            height: 280
            source: Theme.art("logo")
        }

        Well {
            objectName: "body"
            anchors.fill: parent
            anchors.margins: Theme.largeGap
            anchors.topMargin: logo.y + logo.height + Theme.gap
            clip: true

            Title {
                objectName: "Text"
                width: parent.width - 2 * Theme.gap
                horizontalAlignment: Qt.AlignHCenter
                wrap: true

                RectTransform {}
            }
        }

        CloseButton {
            ClosePopupButton {}
        }
    }
}

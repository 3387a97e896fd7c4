import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

Item {
    objectName: "CreditsPopup"
    anchors.fill: parent

    // The names stand still, so that they show from the first frame rather than after rolling in from below.
    CreditsPopup { movingAsSubtitles: false }
    PopIn { item: frame }

    PopupFrame {
        id: frame

        anchors.centerIn: parent
        height: 1400
        title: Terms.t("misc.popups.settings.credits")

        Picture {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.contentTop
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

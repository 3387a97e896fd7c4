import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile

Item {
    id: root

    property alias loadingScreen: registration.loadingScreen

    PlayerRegistration { id: registration }

    Column {
        anchors.centerIn: parent
        spacing: Theme.iconSize

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 750
            height: 300
            source: Theme.art("logo")
        }

        PopupFrame {
            id: frame

            height: form.y + form.height + Theme.largeGap + frame.lip
            title: Terms.t("registration.title")

            ProfileFormView {
                id: form

                x: Theme.largeGap
                y: frame.contentTop
                width: frame.width - 2 * x
            }
        }
    }
}

import QtQuick
import Pitchhaven.Popups
import Pitchhaven.Profile
import Pitchhaven.Shell

Item {
    objectName: "RegistrationScene"
    anchors.fill: parent

    Backdrop {}

    SafeAreaFrame {
        objectName: "Registration"

        RegistrationView {
            anchors.fill: parent
            loadingScreen: loadingScreen
        }
    }

    TitleArt {
        id: loadingScreen

        objectName: "LoadingScreen"

        SpinningBall {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 2 * height
        }
    }

    PopupLayer {}
}

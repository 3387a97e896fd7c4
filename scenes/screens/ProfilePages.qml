import QtQuick
import Pitchhaven.Profile
import Pitchhaven.Shell

ScreenFrame {
    objectName: "ProfileScreen"

    ScreenPage {
        objectName: "ProfileSubScreen"

        ProfileView { anchors.fill: parent }
    }
}

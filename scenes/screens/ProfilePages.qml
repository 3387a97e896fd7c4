import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    objectName: "ProfileScreen"

    ScreenPage {
        objectName: "ProfileSubScreen"
    }
}

import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    objectName: "SelectTeamScreen"

    ScreenPage {
        objectName: "SelectTeamSubScreen"
    }
}

import QtQuick
import Pitchhaven.Shell
import Pitchhaven.Team

ScreenFrame {
    objectName: "SelectTeamScreen"

    ScreenPage {
        objectName: "SelectTeamSubScreen"

        SelectTeamView { anchors.fill: parent }
    }
}

import QtQuick
import Pitchhaven.Shell
import Pitchhaven.Stadium

ScreenPage {
    objectName: "StadiumSubScreen"

    StadiumView { anchors.fill: parent }
}

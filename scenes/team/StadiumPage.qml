import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Stadium

ScreenPage {
    objectName: "StadiumSubScreen"

    StadiumView { anchors.fill: parent; anchors.topMargin: Theme.smallGap }
}

import QtQuick
import Pitchhaven.Shell

ScreenPage {
    objectName: "StadiumSubScreen"
}

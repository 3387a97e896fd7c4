import QtQuick
import Pitchhaven.Shell

ScreenPage {
    objectName: "TeamRankingsSubScreen"
}

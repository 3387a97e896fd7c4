import QtQuick
import Pitchhaven.SeasonPass
import Pitchhaven.Shell

ScreenPage {
    objectName: "SeasonPassSubScreen"
    header: PageHeader { titleKey: "game.pages.seasonPass" }

    SeasonPassView { anchors.fill: parent }
}

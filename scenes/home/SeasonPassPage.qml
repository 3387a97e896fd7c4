import QtQuick
import Pitchhaven.Shell

ScreenPage {
    objectName: "SeasonPassSubScreen"
    header: PageHeader { titleKey: "game.pages.seasonPass" }
}

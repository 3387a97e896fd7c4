import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    objectName: "DeveloperScreen"

    ScreenPage {
        objectName: "DeveloperSubScreen"
        header: PageHeader { titleKey: "game.pages.developer" }

        DeveloperView {}
    }
}

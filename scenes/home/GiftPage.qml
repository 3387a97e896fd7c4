import QtQuick
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen inningSubScreen

    objectName: "GiftSubScreen"
    header: PageHeader { titleKey: "game.pages.gifts"; backTo: root.inningSubScreen }
}

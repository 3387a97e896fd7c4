import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen inningSubScreen

    objectName: "GiftSubScreen"
    header: PageHeader { titleKey: "game.pages.gifts"; backTo: root.inningSubScreen }

    GiftInbox {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
    }
}

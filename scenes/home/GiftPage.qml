import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen inningSubScreen

    objectName: "GiftSubScreen"
    header: PageHeader { titleKey: "game.pages.gifts"; backTo: root.inningSubScreen }

    Panel {
        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.topMargin: Theme.smallGap

        GiftInbox { anchors.fill: parent; anchors.margins: Theme.gap }
    }
}

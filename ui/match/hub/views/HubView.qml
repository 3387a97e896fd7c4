import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Item {
    id: root

    required property SubScreen matchPage
    required property SubScreen seasonPassPage

    component CommunityButton: GameButton {
        width: (parent.width - 2 * Theme.smallGap) / 3
        height: parent.height
        fontSize: Theme.captionSize
    }

    Row {
        id: topButtons

        objectName: "TopButtons"
        x: Theme.gap
        y: Theme.smallGap + 4
        width: root.width - 2 * x
        height: 170
        spacing: Theme.smallGap + 4

        TopButtonsEventsSystem { id: events }

        FreeSpinTab { width: 420; height: topButtons.height; visible: events.freeSpinEnabled }

        SeasonPassTicket {
            width: topButtons.width - x
            height: topButtons.height
            seasonPassPage: root.seasonPassPage
        }
    }

    MatchListView {
        anchors.top: topButtons.bottom
        anchors.bottom: community.top
        anchors.margins: Theme.smallGap
        width: root.width
        matchPage: root.matchPage
    }

    Row {
        id: community

        objectName: "Community"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        x: Theme.gap
        width: root.width - 2 * x
        height: 88
        spacing: Theme.smallGap

        FBbuttons {}

        CommunityButton {
            objectName: "Group"
            tone: Theme.own
            icon: "community"
            text: Terms.t("game.homeScreen.community.group")

            OpenLinkButton {}
        }

        CommunityButton {
            objectName: "Chat"
            tone: Theme.premium
            icon: "chat"
            text: Terms.t("game.homeScreen.community.chat")

            OpenLinkButton {}
        }

        CommunityButton {
            objectName: "Link"
            tone: Theme.neutral
            icon: "link"
            text: Terms.t("game.homeScreen.community.link")
        }
    }
}

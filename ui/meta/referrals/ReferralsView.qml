import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Referrals

Item {
    id: root

    ReferralsScreen { rowTemplate: Component { ReferralRow {} } }

    Column {
        id: top

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * Theme.margin
        spacing: Theme.gap

        ReferralsBanner { width: top.width }
        InviteCard { width: top.width }
        SectionHeader {
            objectName: "ReferralsHeader"
            height: 64
            labelName: "Invited"
            text: Terms.t("game.referralsScreen.friendsHeader")
        }
    }

    ScrollList {
        id: list

        objectName: "ReferralsScrollView"
        x: top.x
        y: top.y + top.height + Theme.smallGap
        width: top.width
        height: root.height - y
        emptyIcon: "community"
        emptyText: stateText.visible || guest.visible ? "" : Terms.t("game.referralsScreen.empty")

        Title {
            id: stateText

            objectName: "StateText"
            anchors.fill: parent
            color: Theme.muted
            horizontalAlignment: Qt.AlignHCenter

            LocalizedText { key: "misc.loading" }
        }

        EmptyState {
            id: guest

            objectName: "GuestLoginMessage"
            anchors.centerIn: parent
            icon: "lock"
            text: Terms.t("game.referralsScreen.guest")
        }
    }
}

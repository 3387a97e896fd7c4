import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Team

Item {
    id: root

    required property Item badge

    Well {
        id: well

        x: Theme.margin
        y: Theme.smallGap
        width: root.width - 2 * x
        height: field.y - y - Theme.smallGap
        color: Theme.faded(Theme.ink, 0.75)

        ScrollList {
            objectName: "Messages"
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            topPadding: Theme.smallGap
            bottomPadding: Theme.smallGap
            emptyIcon: "chat"
            emptyText: Terms.t("game.teamScreen.chat.empty")
            contentData: [
                Chat {
                    bubbleTemplate: Component { ChatBubbleView {} }
                    todayDivider: divider
                    inputField: field
                    button: send
                    chatNotification: root.badge
                },
                SectionHeader {
                    id: divider

                    objectName: "TodayDivider"
                    text: Terms.t("game.teamScreen.chat.today")
                    visible: false
                }
            ]
        }
    }

    GameField {
        id: field

        objectName: "ChatInput"
        x: Theme.margin
        y: root.height - height - Theme.smallGap
        width: send.x - x - Theme.smallGap
        characterLimit: 300
        placeholder: Terms.t("game.teamScreen.chat.placeholder")
    }

    IconButton {
        id: send

        objectName: "SendButton"
        x: root.width - width - Theme.margin
        y: field.y
        width: 150
        tone: Theme.confirm
        icon: "send"
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Onboarding
import Pitchhaven.Tutorial

Item {
    id: root

    required property string askKey
    required property string doneKey

    anchors.fill: parent
    visible: false

    Item {
        objectName: "ShotHelper"
        y: root.height - Theme.gap
        width: root.width

        ShotHelper {}

        CoachBubble {
            objectName: "WindowPanel"
            text: Terms.t(root.askKey)
        }

        CoachBubble {
            objectName: "ShotDone"
            text: Terms.t(root.doneKey)

            GameButton {
                objectName: "Button"
                x: (parent.width - width) / 2
                y: -height - Theme.smallGap
                width: 540
                height: 156
                tone: Theme.confirm
                text: Terms.t("misc.continue")

                ClickDestroyButton { disables: true }
                ButtonInvokeEverywhere {}
            }
        }
    }
}

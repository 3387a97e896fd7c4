import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

CelebrationPopup {
    objectName: "SeasonPassUpPopup"
    components: SeasonPassLevelUpReward {}
    tone: Theme.premiumPanel
    emblemIcon: "ticket"
    emblemSize: 380
    emblem: Tag {
        objectName: "Level"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: Math.min(implicitWidth, parent.width)
        height: 124
        tone: Theme.primary
        fontSize: Theme.headlineSize
    }

    CelebrationTitle { text: Terms.t("misc.popups.seasonPassUp.title") }
    PopupText { objectName: "SubTitle" }

    RewardStrip {
        id: panel

        objectName: "RewardPanel"
        height: 260
        clip: true

        // The reward texts are written for the rows of the pass, some with a type size of their own.
        Item {
            anchors.centerIn: parent
            width: panel.width / scale
            height: panel.height / scale
            scale: 2

            Picture {
                objectName: "Glow"
                anchors.centerIn: parent
                height: parent.height
                source: Theme.art("glow")
                aspect: Picture.Stretch
                color: Theme.faded(Theme.gold, 0.55)
            }

            Headline {
                objectName: "Units"
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                fontSize: Theme.buttonSize
            }
        }
    }

    PopupButton { objectName: "Collect"; text: Terms.t("misc.popups.collect") }
}

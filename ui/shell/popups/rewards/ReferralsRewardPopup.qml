import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

CelebrationPopup {
    objectName: "ReferralsRewardPopup"
    emblemIcon: "community"

    CelebrationTitle { text: Terms.t("misc.popups.referralsReward.heading") }
    PopupText { objectName: "SubTitle" }
    Headline { objectName: "Level"; width: parent.width; fontSize: 96 }

    RewardStrip {
        objectName: "RewardStrip"

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            Headline { objectName: "Reward"; height: gem.height; fontSize: Theme.displaySize }
            Icon { id: gem; name: "gem"; size: 140 }
        }
    }

    PopupButton { objectName: "CollectButton"; text: Terms.t("misc.popups.collect") }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

CelebrationPopup {
    objectName: "GenericRewardPopup"
    components: GenericRewardPopup {}
    emblemIcon: "gift"

    CelebrationTitle {
        objectName: "GenericText"
        height: 180
        fontSize: Theme.headlineSize
        uppercase: false
        wrap: true
    }

    RewardTiles { visible: uniText.text === "" }

    PopupText {
        id: uniText

        objectName: "RewardsUniText"
        visible: uniText.text !== ""
        fontSize: Theme.buttonSize
    }

    PopupButton { objectName: "CloseButton"; text: Terms.t("misc.claim") }
}

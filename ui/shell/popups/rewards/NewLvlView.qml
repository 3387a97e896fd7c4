import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

CelebrationPopup {
    objectName: "NewLvlPopup"
    components: NewLvlPopup {}
    emblemIcon: "star"
    emblemSize: 380
    emblem: Item {
        objectName: "LevelUpLogo"
        anchors.fill: parent

        Headline {
            objectName: "Level"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Theme.smallGap
            width: 190
            fontSize: Theme.displaySize
            minimumScale: 0.4
        }
    }

    CelebrationTitle { text: Terms.t("misc.popups.newLevel.title") }
    RewardTiles {}
    PopupButton { objectName: "CloseButton"; text: Terms.t("misc.claim") }
}

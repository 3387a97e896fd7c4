import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

PopupContent {
    objectName: "ReferrerInfo"

    PopupText { text: Terms.t("misc.popups.referrerInfo.intro") }

    Column {
        objectName: "BonusesHolder"
        width: parent.width
        spacing: Theme.gap

        ReferrerBonus { objectName: "LevelGemBonus"; icon: "chest-open"; title: Terms.t("misc.popups.referrerInfo.forYou") }
        ReferrerBonus { objectName: "ReferrerBonus"; icon: "gift"; title: Terms.t("misc.popups.referrerInfo.forFriend") }
    }

    PopupButton {
        objectName: "Ok"
        tone: Theme.primary
        text: Terms.t("misc.ok")

        ClosePopupButton {}
    }
}

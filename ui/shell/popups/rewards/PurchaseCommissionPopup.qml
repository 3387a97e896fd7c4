import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

CelebrationPopup {
    objectName: "PurchaseCommissionPopup"
    emblemIcon: "chest-open"
    tone: Theme.premiumPanel

    CelebrationTitle { text: Terms.t("misc.popups.purchaseCommission.title") }
    PopupText { text: Terms.t("misc.popups.purchaseCommission.text") }

    RewardStrip {
        objectName: "Reward"

        Headline {
            objectName: "Units"
            anchors.fill: parent
            anchors.margins: Theme.gap
            fontSize: Theme.displaySize
        }
    }

    PopupButton {
        objectName: "Collect"
        text: Terms.t("misc.popups.collect")

        ClosePopupButton {}
    }
}

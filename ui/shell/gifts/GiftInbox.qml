import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

ScrollList {
    contentData: GiftList {
        tabPrefab: Component { GiftRow {} }
        emptyPrefab: Component { NoGifts {} }
    }
    // Once the last row has been claimed.
    emptyIcon: "gift"
    emptyText: Terms.t("game.homeScreen.giftsSubScreen.allClaimed")
}

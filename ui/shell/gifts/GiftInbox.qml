import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Item {
    ScrollList {
        anchors.fill: parent
        contentData: GiftList {
            tabPrefab: Component { GiftRow {} }
            emptyPrefab: Component { NoGifts {} }
            claimedPrefab: Component { ClaimedGift {} }
            answers: answers
        }
        // Once the last row has been claimed.
        emptyIcon: "gift"
        emptyText: Terms.t("game.homeScreen.giftsSubScreen.allClaimed")
    }

    // A claim answers over the list, where its row stood.
    Item {
        id: answers

        anchors.fill: parent
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

// Hidden until the server has listed an offer.
ShopSection {
    id: root

    objectName: "SeasonOfferTab"
    title: Terms.t("game.shop.dailyOffers")
    tone: Theme.danger
    visible: false

    SeasonOfferTab {
        offerContentsCombined: [
            Component { OfferPicture { energy: 1; gems: 1 } },
            Component { OfferPicture { energy: 2; gems: 2 } },
            Component { OfferPicture { energy: 3; gems: 3 } },
            Component { OfferPicture { energy: 5; gems: 4 } }
        ]
        offerContentsEnergy: [
            Component { OfferPicture { energy: 2 } },
            Component { OfferPicture { energy: 3 } },
            Component { OfferPicture { energy: 4 } },
            Component { OfferPicture { energy: 5 } }
        ]
        offerContentsGems: [
            Component { OfferPicture { gems: 1 } },
            Component { OfferPicture { gems: 2 } },
            Component { OfferPicture { gems: 3 } },
            Component { OfferPicture { gems: 5 } }
        ]
    }

    Item {
        width: root.width
        height: 52

        CounterPill {
            objectName: "Time"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.smallGap
            width: 340
            icon: "clock"
        }
    }

    DailyOfferCard { objectName: "TabL"; width: root.third }
    DailyOfferCard { objectName: "TabM"; width: root.third }
    DailyOfferCard { objectName: "TabR"; width: root.third }
    DailyOfferCard { objectName: "TabBottom"; width: root.width; wide: true }
}

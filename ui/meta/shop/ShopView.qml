pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shop

Item {
    ShopController {
        scnTabPrefab: Component { SocialOfferCard {} }
    }

    ScrollList {
        objectName: "Scroll View"
        anchors.fill: parent
        spacing: Theme.gap
        topPadding: Theme.gap
        bottomPadding: Theme.largeGap
        contentData: [
            StarterBundleCard {},
            DailyOffers {},
            ShopSection {
                id: energy

                objectName: "EnergyTab"
                title: Terms.t("game.shop.energy")

                EnergyPackCard { objectName: "Tab85"; pack: 0; width: energy.third }
                EnergyPackCard { objectName: "Tab300"; pack: 1; width: energy.third }
                EnergyPackCard { objectName: "Tab1000"; pack: 2; width: energy.third }
                EnergyPackCard { objectName: "Tab1700"; pack: 3; width: energy.half; height: 540 }
                EnergyPackCard { objectName: "Tab3500"; pack: 4; width: energy.half; height: 540 }
            },
            ShopSection {
                id: gems

                objectName: "GemsTab"
                title: Terms.t("game.shop.gems")
                tone: Theme.premium

                GemPackCard { objectName: "Tab50"; pack: 0; width: gems.third }
                GemPackCard { objectName: "Tab110"; pack: 1; width: gems.third }
                GemPackCard { objectName: "Tab240"; pack: 2; width: gems.third }
                GemPackCard { objectName: "Tab640"; pack: 3; width: gems.half; height: 540 }
                GemPackCard { objectName: "Tab1300"; pack: 4; width: gems.half; height: 540 }
            },
            ShopSection {
                id: videos

                objectName: "VideosTab"
                title: Terms.t("game.shop.videos")
                tone: Theme.accent

                VideoCard { objectName: "EnergyVideo"; width: videos.half }
                VideoCard { objectName: "GemsVideo"; width: videos.half; adType: WatchAd.Currency }
            }
        ]
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

StandingPopup {
    objectName: "WorldCupRewardPopup"
    emblemIcon: "trophy-world-cup"
    tone: Theme.premiumPanel
    title: Terms.t("misc.worldCup")
}

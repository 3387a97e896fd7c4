import QtQuick
import Pitchhaven.Localization
import Pitchhaven.Popups

SplashNotice {
    objectName: "TeamPlayersInfoPopup"
    icon: "team"
    text: Terms.t("misc.popups.teamPlayersInfo")
}

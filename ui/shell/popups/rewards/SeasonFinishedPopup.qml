import QtQuick
import Pitchhaven.Localization
import Pitchhaven.Popups

StandingPopup {
    objectName: "SeasonFinishedPopup"
    emblemIcon: "trophy-league"
    title: Terms.t("misc.popups.generic.seasonFinished.title")
}

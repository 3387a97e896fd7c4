import QtQuick
import Pitchhaven.Localization
import Pitchhaven.Popups

FramedPopup {
    objectName: "ReferralsRedeemPopup"
    title: Terms.t("misc.popups.referralsReward.heading")
}

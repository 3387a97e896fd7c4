import QtQuick
import Pitchhaven.Localization
import Pitchhaven.Popups

SplashNotice {
    objectName: "CopyInfoPopup"
    icon: "check-green"
    text: Terms.t("misc.popups.copyInfo")
}

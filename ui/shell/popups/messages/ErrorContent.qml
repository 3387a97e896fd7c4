import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

MessageContent {
    objectName: "Error"
    icon: "warning"

    PopupButton {
        objectName: "OK"
        tone: Theme.primary
        text: Terms.t("misc.ok")

        ClosePopupButton {}
    }
}

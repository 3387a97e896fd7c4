import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

// The label is made higher than its text, which leaves room for the picture above and the button below.
Body {
    objectName: "InfoBox"
    width: Theme.popupWidth - 2 * Theme.margin
    horizontalAlignment: Qt.AlignHCenter
    wrap: true

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "info"
        size: 108
    }

    PopupButton {
        objectName: "OK"
        anchors.bottom: parent.bottom
        width: 380
        height: 108
        tone: Theme.primary
        text: Terms.t("misc.ok")

        ClosePopupButton {}
    }
}

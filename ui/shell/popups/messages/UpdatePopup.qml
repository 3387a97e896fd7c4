import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

CelebrationPopup {
    objectName: "UpdatePopup"
    frameName: "Mask"
    festive: false
    emblemSource: Theme.art("ball")
    emblemSize: 300
    emblem: Tag {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Theme.touchSize
        height: Theme.touchSize
        tone: Theme.confirm

        Icon { anchors.centerIn: parent; name: "arrow-down"; size: 76 }
    }
    frameData: CloseButton {
        id: close

        objectName: "Close"

        ClosePopupButton {}
    }

    CelebrationTitle { text: Terms.t("misc.popups.update.title") }
    PopupText { text: Terms.t(close.visible ? "misc.popups.update.optional" : "misc.popups.update.required") }
    PopupButton { objectName: "Download"; text: Terms.t("misc.popups.update.download") }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Tutorial

Item {
    anchors.fill: parent

    Dim { anchors.margins: -1000 }

    Item {
        objectName: "Done"
        anchors.fill: parent

        CelebrationPopup {
            objectName: "WindowPanel"
            emblemIcon: "trophy"

            CelebrationTitle { text: Terms.t("entry.over.title") }
            PopupText { text: Terms.t("entry.over.text") }

            PopupButton {
                objectName: "Button"
                text: Terms.t("misc.continue")

                ClickDestroyButton {}
            }
        }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

Item {
    anchors.fill: parent

    Dim { anchors.margins: -1000 }

    CelebrationPopup {
        frameName: "BG"
        emblemSource: "qrc:/qml/Pitchhaven/Onboarding/art/coach.svg"
        emblemSize: 420
        festive: false

        CelebrationTitle { text: Terms.t("entry.welcome.title") }
        PopupText { text: Terms.t("entry.welcome.text") }
        PopupButton { objectName: "Button"; text: Terms.t("entry.welcome.button") }
    }
}

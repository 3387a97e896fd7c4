import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

// No, which closes the popup, and Yes.
Row {
    property alias noName: no.objectName
    property alias yesName: yes.objectName

    x: ((parent?.width ?? 0) - width) / 2
    spacing: Theme.margin

    GameButton {
        id: no

        width: 380
        tone: Theme.danger
        text: Terms.t("misc.no")

        ClosePopupButton {}
    }

    GameButton { id: yes; width: 380; tone: Theme.confirm; text: Terms.t("misc.yes") }
}

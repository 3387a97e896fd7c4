import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shell

PopupFrame {
    id: root

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - height - Theme.touchSize
    height: column.y + column.height + Theme.largeGap + root.lip
    title: Terms.t("entry.gdpr.title")

    PopIn { item: root }

    PopupContent {
        id: column

        x: Theme.margin
        y: root.contentTop

        LegalLink {
            objectName: "Consent"
            x: Theme.gap
            width: column.width - 2 * x
            wrap: true
            fontSize: Theme.titleSize
            color: Theme.text
            termId: "entry.gdpr.text"
            type: TosAndPpLinksController.TosAndPpInParameters
        }

        PopupButton {
            objectName: "Button"
            text: Terms.t("entry.gdpr.agree")
        }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shell

PopupContent {
    id: root

    readonly property real half: (root.width - Theme.gap) / 2

    objectName: "Settings"
    spacing: Theme.gap - Theme.panelLip

    Picture {
        width: parent.width
        height: 170
        source: Theme.art("logo")
    }

    SectionHeader { text: Terms.t("misc.popups.settings.language") }

    GameDropdown {
        objectName: "Language"
        width: parent.width

        LanguageDropdown {}
    }

    SectionHeader { text: Terms.t("misc.popups.settings.sound") }
    SoundSwitches { width: parent.width }
    SectionHeader { text: Terms.t("misc.popups.settings.support") }
    SupportLinks { width: parent.width }

    Row {
        spacing: Theme.gap

        LegalLink {
            objectName: "TermsOfUse"
            width: root.half
            height: Theme.touchSize
            termId: "misc.termsOfUse"
            type: TosAndPpLinksController.TermsOfUse
        }

        LegalLink {
            objectName: "PrivacyPolicy"
            width: root.half
            height: Theme.touchSize
            termId: "misc.privacyPolicy"
            type: TosAndPpLinksController.PrivacyPolicy
        }
    }

    PopupButton { objectName: "Credits"; height: Theme.touchSize; tone: Theme.own; text: Terms.t("misc.popups.settings.credits") }
    DebugInfoView { width: parent.width }
}

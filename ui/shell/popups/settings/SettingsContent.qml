import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shell

PopupContent {
    objectName: "Settings"
    spacing: Theme.smallGap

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

    PopupButton { objectName: "Credits"; tone: Theme.own; text: Terms.t("misc.popups.settings.credits") }
}

import QtQuick
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Profile

FramedPopup {
    objectName: "ProfileEditPopup"
    title: Terms.t("game.profile.edit.title")
    components: ProfileEditPopup {}

    ProfileFormView {
        width: parent.width
        offersLanguage: false
        continueKey: "misc.save"
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Team

FramedPopup {
    objectName: "DonateTeamCoinsPopup"
    components: DonateTeamCoinsPopup {}
    title: Terms.t("misc.gems")

    GameSlider { objectName: "Amount"; width: parent.width; tone: Theme.premium }
}

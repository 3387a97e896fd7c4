import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Team

FramedPopup {
    objectName: "DonateTeamCoinsPopup"
    components: DonateTeamCoinsPopup {}
    title: Terms.t("game.teamScreen.donate.title")

    Row {
        x: (parent.width - width) / 2
        spacing: Theme.margin

        Icon { name: "gem"; size: 220 }
        Icon { y: 62; name: "arrow-right"; size: 96; color: Theme.gold }
        Icon { name: "team-coin"; size: 220 }
    }

    PopupText { fontSize: Theme.bodySize; text: Terms.t("game.teamScreen.donate.info") }

    Well {
        width: parent.width
        height: 400

        Headline { objectName: "ConversionRate"; y: Theme.smallGap; width: parent.width; height: 88; fontSize: Theme.buttonSize }

        GameField {
            objectName: "AmountInput"
            x: Theme.gap
            y: 116
            width: 350
            icon: "gem"
            characterLimit: 10
            fontSize: Theme.buttonSize
            horizontalAlignment: Qt.AlignHCenter
        }

        Icon { x: 392; y: 148; name: "chevron-right"; size: Theme.smallIconSize }
        CounterPill { x: 464; y: 116; width: 368; height: Theme.touchSize; icon: "team-coin"; labelName: "ConversionPreview" }

        GameSlider { objectName: "AmountSlider"; x: Theme.margin; y: 256; width: parent.width - 2 * x; tone: Theme.premium }
    }

    Item {
        id: actions

        // From 0, the donate button alone, to 1, the two answers in its place.
        property real spread: animator.confirm ? 1 : 0
        readonly property real middle: (actions.width - 400) / 2

        objectName: "Actions"
        width: parent.width
        height: 148

        Behavior on spread {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }

        Animator {
            id: animator

            property bool confirm
        }

        PopupButton {
            objectName: "DonateButton"
            tone: Theme.primary
            text: Terms.t("game.teamScreen.donate.button")
            visible: !animator.confirm
        }

        PopupButton {
            objectName: "CancelButton"
            x: actions.middle * (1 - actions.spread)
            width: 400
            tone: Theme.danger
            text: Terms.t("misc.cancel")
            visible: animator.confirm
        }

        PopupButton {
            objectName: "ConfirmButton"
            x: actions.middle * (1 + actions.spread)
            width: 400
            icon: "check"
            visible: animator.confirm
            // The second tap of a double tap must not spend the gems.
            enabled: actions.spread === 1
        }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile
import Pitchhaven.Shell

Column {
    id: root

    property bool offersLanguage: true
    property string continueKey: "misc.continue"
    readonly property real halfWidth: (root.width - Theme.gap) / 2

    objectName: "ProfileForm"
    spacing: Theme.gap

    component Captioned: Column {
        id: captioned

        required property string key

        spacing: Theme.panelLip

        Caption {
            x: Theme.smallGap
            width: captioned.width - 2 * x
            height: Theme.largeGap
            text: Terms.t(captioned.key)
        }
    }

    component EditableField: GameField {
        id: field

        width: parent.width
        rightPadding: Theme.iconSize + Theme.smallGap
        textColor: field.interactable ? Theme.text : Theme.muted

        EditableWidget {
            editableComponent: field
            editIcon: pencil
        }

        Icon {
            id: pencil

            anchors.verticalCenter: parent.verticalCenter
            x: field.width - width - Theme.gap
            name: "edit"
            size: Theme.smallIconSize
        }

        // A field that this form does not let the player change says so.
        Icon {
            objectName: "Lock"
            anchors.verticalCenter: parent.verticalCenter
            x: field.width - width - Theme.gap
            name: "lock"
            size: Theme.smallIconSize
            visible: !field.interactable
        }
    }

    ProfileEditForm { usernameEmptyKey: "game.profile.edit.usernameEmpty" }

    JerseyView { anchors.horizontalCenter: parent.horizontalCenter }

    Captioned {
        width: root.width
        key: "game.profile.edit.username"

        EditableField {
            id: username

            objectName: "Username"
            icon: "profile"

            UsernameInput {
                placeholder: Terms.t("game.profile.edit.usernamePlaceholder")
                errorTextColor: Theme.negative
                onErrorShown: shake.restart()
            }

            NumberAnimation {
                id: shake

                target: username
                property: "x"
                from: Theme.gap
                to: 0
                duration: Theme.slow
                easing.type: Easing.OutElastic
            }
        }
    }

    Row {
        spacing: Theme.gap

        Captioned {
            width: root.halfWidth
            key: "game.profile.edit.number"

            EditableField {
                objectName: "Number"
                icon: "jersey"
                digitsOnly: true

                JerseyNumberInput {}
            }
        }

        Captioned {
            width: root.halfWidth
            key: "game.profile.edit.country"

            CountryPicker {
                objectName: "Country"
                width: root.halfWidth
            }
        }
    }

    Captioned {
        width: root.width
        key: "game.profile.edit.language"
        visible: root.offersLanguage

        GameDropdown {
            objectName: "Language"
            width: root.width

            LanguageDropdown {}
        }
    }

    Item {
        width: root.width
        height: proceed.y + proceed.height

        GameButton {
            id: proceed

            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.gap
            width: 500
            height: 148
            tone: Theme.confirm
            text: Terms.t(root.continueKey)
            label.uppercase: true
        }
    }
}

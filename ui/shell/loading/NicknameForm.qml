import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Item {
    id: root

    implicitWidth: Theme.popupWidth
    implicitHeight: Theme.touchSize

    Tone {
        id: failedTone

        top: signIn.imageColor
        bottom: signIn.imageColor
        lip: Qt.darker(signIn.imageColor, 2)
    }

    GameField {
        id: field

        objectName: "NicknameField"
        width: submit.x - Theme.gap
        height: root.height
        placeholder: "Nickname"
    }

    GameButton {
        id: submit

        objectName: "SignInButton"
        x: root.width - width
        width: 300
        height: root.height
        tone: signIn.failed ? failedTone : Theme.confirm
        text: "Save"

        SignInButton { id: signIn }
        ButtonRemoteExtensions { id: remote }
    }

    Connections {
        target: field.editor

        function onAccepted() {
            remote.invokeOnClick();
        }
    }
}

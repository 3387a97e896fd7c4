import QtQuick
import Pitchhaven.Popups

MessageContent {
    objectName: "Question"
    icon: "help"
    messageName: "message"

    Answers { noName: "No"; yesName: "Yes" }
}

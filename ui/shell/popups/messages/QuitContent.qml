import QtQuick
import Pitchhaven.Popups

MessageContent {
    objectName: "Quit"
    icon: "leave"

    Answers { noName: "no"; yesName: "yes" }
}

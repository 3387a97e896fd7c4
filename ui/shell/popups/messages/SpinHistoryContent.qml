import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

PopupContent {
    objectName: "Report"

    GameField {
        objectName: "Field"
        width: parent.width
        height: 1200
        multiline: true
        fontSize: Theme.captionSize
    }
}

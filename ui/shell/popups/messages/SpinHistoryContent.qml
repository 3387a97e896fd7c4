import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups

// A report of many lines, to be read and copied.
PopupContent {
    objectName: "Report"

    InputField {
        id: field

        objectName: "Field"
        width: parent.width
        height: Math.max(Theme.popupWidth, lines.height)

        Well { anchors.fill: parent }

        TextEdit {
            id: lines

            width: field.width
            padding: Theme.margin
            text: field.text
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            readOnly: true
            selectByMouse: true
            color: Theme.text
            font.pixelSize: Theme.captionSize
        }
    }
}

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
        height: lines.height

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
            // The game's headline face sets its lines too close for a long report.
            font: Fonts.font("Noto Sans", Theme.bodySize - 2, Font.DemiBold)
        }
    }
}

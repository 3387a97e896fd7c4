import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

InputField {
    id: root

    property real fontSize: Theme.titleSize - 4
    property color textColor: Theme.text
    property int horizontalAlignment: Qt.AlignLeft
    property bool multiline: false
    property bool digitsOnly: false
    // Keeps the text clear of what a screen puts at the field's right end.
    property real rightPadding: Theme.margin
    property alias icon: icon.name

    implicitWidth: 600
    implicitHeight: root.multiline ? 2 * Theme.touchSize : Theme.touchSize
    editor: input
    placeholderColor: Theme.faded(Theme.muted, 0.75)

    Well {
        anchors.fill: parent
        radius: Theme.radius - Theme.panelLip
        color: root.interactable ? Theme.deepWell : Theme.shade
        border.color: root.editing ? Theme.own.top : Theme.neutral.bottom
        border.width: root.interactable ? Theme.rimWidth + 1 : 0
    }

    Icon {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        x: Theme.gap
        size: Theme.smallIconSize
    }

    Body {
        id: hint

        objectName: "Placeholder"
        x: input.x
        y: input.topPadding
        width: input.width
        height: root.height - 2 * y
        text: root.placeholder
        color: root.placeholderColor
        fontSize: root.fontSize
        weight: Font.Medium
        wrap: root.multiline
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: input.verticalAlignment
        opacity: root.text === "" && input.preeditText === "" ? 1 : 0
    }

    TextInput {
        id: input

        x: root.icon ? icon.x + icon.width + Theme.smallGap : Theme.margin
        // Centres the capitals, as labels do, whatever the font's own metrics.
        y: root.multiline ? 0 : root.fontSize * 0.34 - (metrics.ascent - metrics.descent) / 2
        width: root.width - x - root.rightPadding
        height: root.height
        topPadding: root.multiline ? Theme.gap : 0
        bottomPadding: topPadding
        clip: contentWidth > width || contentHeight > height
        enabled: root.interactable
        color: root.textColor
        selectionColor: Theme.own.bottom
        selectedTextColor: Theme.text
        font: Fonts.font(Fonts.defaultFamily, root.fontSize, Font.DemiBold)
        maximumLength: root.characterLimit > 0 ? root.characterLimit : 32767
        horizontalAlignment: root.horizontalAlignment
        verticalAlignment: root.multiline ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: root.multiline ? TextInput.Wrap : TextInput.NoWrap
        inputMethodHints: root.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: root.digitsOnly ? digits : null
        cursorDelegate: Rectangle {
            width: 4
            color: Theme.gold
            visible: parent?.activeFocus ?? false
        }
    }

    FontMetrics {
        id: metrics

        font: input.font
    }

    RegularExpressionValidator {
        id: digits

        regularExpression: /[0-9]*/
    }
}

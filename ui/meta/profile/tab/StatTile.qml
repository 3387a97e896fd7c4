import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

Panel {
    id: root

    required property string key
    property alias picture: icon.source
    property alias valueName: value.objectName

    height: Theme.rowHeight

    Icon {
        id: icon

        x: Theme.gap - Theme.panelLip
        y: (root.height - root.lip - height) / 2
    }

    Headline {
        id: value

        x: icon.x + icon.width + Theme.smallGap
        y: Theme.smallGap
        width: root.width - x - Theme.smallGap
        height: 64
        fontSize: Theme.buttonSize
        minimumScale: 0.4
        horizontalAlignment: Qt.AlignLeft
    }

    Caption {
        x: value.x
        y: value.y + value.height
        width: value.width
        height: 40
        color: Theme.faded(Theme.text, 0.8)
        text: Terms.t(root.key)
    }
}

import QtQuick
import Pitchhaven.Kit

// Looks like a button, on a card that takes the tap as a whole.
Plate {
    id: root

    readonly property alias label: label

    objectName: "Button"
    height: 108
    radius: Theme.margin
    lip: 10
    tone: Theme.confirm

    Headline {
        id: label

        objectName: "Text"
        x: Theme.smallGap
        width: root.width - 2 * x
        height: root.height - root.lip
        fontSize: Theme.titleSize
    }
}

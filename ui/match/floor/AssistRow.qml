import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Profile

TapArea {
    id: root

    required property int number

    objectName: `Player${root.number}`
    y: (root.number - 1) * root.height
    width: root.parent?.width ?? 0
    height: 75

    PlayerProfileButton {}

    Rectangle {
        x: Theme.smallGap
        width: root.width - 2 * x
        height: 2
        color: Theme.rim
        visible: root.number > 1
    }

    Title {
        x: Theme.smallGap
        y: Theme.rimWidth
        width: root.width - 2 * x
        height: 40
        fontSize: Theme.captionSize
        minimumScale: 0.75
        horizontalAlignment: Qt.AlignHCenter
    }

    Row {
        objectName: "Power"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        spacing: Theme.rimWidth

        Icon { name: Theme.powerSymbol; size: 32 }
        Title { objectName: "Text"; height: 34; fontSize: Theme.captionSize; color: Theme.gold }
    }
}

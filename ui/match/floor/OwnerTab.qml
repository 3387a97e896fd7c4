import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Profile

Item {
    id: root

    required property bool home
    required property int number

    objectName: `PlayerTab${root.home ? "" : "Enemy"}${root.number}`
    x: root.home ? Theme.gap : (root.parent?.width ?? 0) - root.width - Theme.gap
    y: Theme.smallGap + (root.number - 1) * root.height
    width: 300
    height: 108

    TapArea {
        objectName: "Text"
        anchors.fill: parent

        PlayerProfileButton {}
        Headline { width: parent.width; height: Theme.smallIconSize; fontSize: Theme.bodySize }
    }

    Picture {
        objectName: "PowerTextBold"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: 188
        height: 50

        Headline { objectName: "PowerText"; anchors.fill: parent; fontSize: Theme.captionSize; color: Theme.gold }
    }
}

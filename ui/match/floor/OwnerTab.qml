import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Profile

Item {
    id: root

    required property bool home
    required property int number

    objectName: `PlayerTab${root.home ? "" : "Enemy"}${root.number}`
    x: root.home ? Theme.smallGap : (root.parent?.width ?? 0) - root.width - Theme.smallGap
    y: Theme.smallGap + (root.number - 1) * (root.height + Theme.smallGap)
    width: 196
    height: 172

    TapArea {
        objectName: "Text"
        anchors.fill: parent

        PlayerProfileButton {}
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.panelLip; name: "profile"; size: 60 }
        Headline { y: 66; width: parent.width; height: Theme.largeGap; fontSize: Theme.captionSize; minimumScale: 0.75 }
    }

    Picture {
        objectName: "PowerTextBold"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 116
        width: 172
        height: 46

        Headline { objectName: "PowerText"; anchors.fill: parent; fontSize: Theme.captionSize; color: Theme.gold }
    }
}

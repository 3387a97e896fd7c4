import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Emoji

TapArea {
    id: root

    property url picture

    width: 136
    height: Theme.touchSize + Theme.smallGap

    Emoji {}

    Picture {
        anchors.centerIn: parent
        width: Theme.touchSize
        height: width
        source: root.picture
    }
}

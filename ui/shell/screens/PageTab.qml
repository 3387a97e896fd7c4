import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

GameTab {
    id: root

    required property SubScreen page
    required property string titleKey

    selected: tab.selected
    text: Terms.t(root.titleKey)

    TabButtonBackgrounded {
        id: tab

        boundSubScreen: root.page
        imageObject: glow
        spriteSelected: Theme.art("glow")
    }

    Picture {
        id: glow

        anchors.fill: parent
        anchors.margins: -Theme.largeGap
        z: -1
        aspect: Picture.Stretch
        opacity: 0.5
    }
}

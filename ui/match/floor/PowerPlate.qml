import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A side's floor power, which swells as it changes.
Item {
    id: root

    required property bool home
    readonly property bool shown: Presence.shown

    objectName: root.home ? "Power" : "PowerEnemy"
    width: 256
    height: 68

    SequentialAnimation {
        id: swell

        NumberAnimation { target: root; property: "scale"; to: 1.14; duration: Theme.instant }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
    }

    Picture {
        objectName: "Bold"
        anchors.fill: parent
        source: root.home ? "art/power-blue.svg" : "art/power-red.svg"
    }

    Icon {
        x: root.home ? -Theme.smallGap : root.width - width + Theme.smallGap
        y: -Theme.panelLip
        name: Theme.powerSymbol
        size: 80
    }

    Headline {
        objectName: root.home ? "PowerValue" : "PowerEnemyValue"
        x: root.home ? 68 : Theme.gap
        width: root.width - 68 - Theme.gap
        height: root.height - Theme.rimWidth
        fontSize: Theme.titleSize
        onTextChanged: if (root.shown) swell.restart()
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A gain of power, which springs up and floats off. The pitch hides it when it has faded, and plays it again for a
// later gain.
Item {
    id: root

    // From the start, as a new popout rises.
    function play() {
        for (const step of [grow, rise, fade])
            step.restart();
    }

    objectName: "PowerPopout"

    RectTransform {}

    Row {
        id: gain

        objectName: "Gain"
        x: -width / 2
        y: -height / 2

        Icon { anchors.verticalCenter: parent.verticalCenter; name: Theme.powerSymbol; size: Theme.smallIconSize }
        Headline { color: Theme.gold; fontSize: Theme.buttonSize }

        NumberAnimation on scale { id: grow; from: 0; to: 1; duration: Theme.normal; easing.type: Easing.OutBack; easing.overshoot: 4 }
        NumberAnimation on y { id: rise; from: 0; to: -Theme.touchSize; duration: 5 * Theme.normal; easing.type: Easing.InQuad }
        NumberAnimation on opacity { id: fade; from: 1; to: 0; duration: 5 * Theme.normal; easing.type: Easing.InQuint }
    }
}

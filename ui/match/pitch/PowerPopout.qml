import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// A gain of power, which springs up and floats off. The pitch hides it when it has faded, and plays it again for a
// later gain.
Item {
    id: root

    // From the start, as a new popout rises: the first frame still shows the gain where it rests, at no size.
    function play() {
        gain.y = gain.restingY;
        gain.opacity = 1;
        for (const step of [grow, rise, fade])
            step.restart();
    }

    objectName: "PowerPopout"

    RectTransform {}

    Row {
        id: gain

        readonly property real restingY: -height / 2

        objectName: "Gain"
        x: -width / 2
        y: gain.restingY

        Icon { anchors.verticalCenter: parent.verticalCenter; name: Theme.powerSymbol; size: Theme.smallIconSize }
        Headline { color: Theme.gold; fontSize: Theme.buttonSize }

        NumberAnimation on scale { id: grow; from: 0; to: 1; duration: Theme.normal; easing.type: Easing.OutBack; easing.overshoot: 4 }
        NumberAnimation on y { id: rise; from: 0; to: -Theme.touchSize; duration: 5 * Theme.normal; easing.type: Easing.InQuad }
        NumberAnimation on opacity { id: fade; to: 0; duration: 5 * Theme.normal; easing.type: Easing.InQuint }
    }
}

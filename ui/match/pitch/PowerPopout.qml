import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// A gain of power, which springs up, floats off and removes itself.
Item {
    id: root

    objectName: "PowerPopout"

    RectTransform {}
    SelfDestroy { timeToDestroy: 1.5 }

    Row {
        id: gain

        x: -width / 2
        y: -height / 2

        Icon { anchors.verticalCenter: parent.verticalCenter; name: Theme.powerSymbol; size: Theme.smallIconSize }
        Headline { color: Theme.gold; fontSize: Theme.buttonSize }

        NumberAnimation on scale { from: 0; to: 1; duration: Theme.normal; easing.type: Easing.OutBack; easing.overshoot: 4 }
        NumberAnimation on y { to: -Theme.touchSize; duration: 5 * Theme.normal; easing.type: Easing.InQuad }
        NumberAnimation on opacity { to: 0; duration: 5 * Theme.normal; easing.type: Easing.InQuint }
    }
}

import QtQuick
import Pitchhaven.Kit

// Lets its target spring up to its full size.
NumberAnimation {
    property: "scale"
    from: 0.2
    to: 1
    duration: Theme.normal
    easing.type: Easing.OutBack
    easing.overshoot: 2.4
}

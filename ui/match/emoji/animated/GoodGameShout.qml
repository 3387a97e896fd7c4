import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// The "GG" enlarged, until it fades back into the small one.
Picture {
    id: root

    width: 112
    height: width
    source: "../art/gg.svg"

    NumberAnimation on scale { from: 0.5; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

    Animator {
        NumberAnimation { objectName: "GG_Shake"; target: root; property: "rotation"; from: -20; to: 0; duration: Theme.slow; easing.type: Easing.OutElastic }
        NumberAnimation { objectName: "GG_fadeoff"; target: root; property: "opacity"; to: 0; duration: Theme.slow }
    }
}

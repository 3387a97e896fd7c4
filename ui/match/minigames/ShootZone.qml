import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Minigames

// The lane from the ball to a target. Only its drawn shape takes a press.
PointerArea {
    id: root

    required property int zone

    objectName: "Line " + root.zone
    anchors.fill: parent
    containmentMask: shape

    OnZoneClick {}

    Picture {
        id: shape

        anchors.fill: parent
        alphaHitTest: true
        source: "art/" + Theme.byEdition("goal", "field", "goal") + "-zone-" + root.zone + ".svg"
    }
}

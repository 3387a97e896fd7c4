import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

RoundedRectangle {
    id: root

    objectName: "SquareFlag"
    implicitWidth: Theme.iconSize
    implicitHeight: root.width * 0.75
    radius: root.width * 0.14
    color: Theme.text

    SquareFlagController {}

    Picture {
        objectName: "Flag"
        anchors.fill: parent
        anchors.margins: Theme.rimWidth
        aspect: Picture.Crop
        radius: root.radius - Theme.rimWidth
    }
}

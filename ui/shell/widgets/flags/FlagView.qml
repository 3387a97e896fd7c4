import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// A round flag or team logo in a ring: `Find<FlagController>("Flag")->Render(region, logoUrl)`.
Item {
    id: root

    property real size: Theme.iconSize
    property color ringColor: Theme.text
    readonly property real ringWidth: Math.max(Theme.rimWidth, root.width * 0.045)
    readonly property alias controller: controller

    objectName: "Flag"
    implicitWidth: root.size
    implicitHeight: root.size

    component Face: Picture {
        anchors.fill: parent
        aspect: Picture.Crop
        round: true
    }

    FlagController { id: controller }

    RoundedRectangle {
        y: root.ringWidth
        width: root.width
        height: root.height
        radius: width / 2
        color: Theme.shade
    }

    RoundedRectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.neutral.bottom
        border.color: root.ringColor
        border.width: root.ringWidth + 1
    }

    Item {
        anchors.fill: parent
        anchors.margins: root.ringWidth

        Face { objectName: "Country" }
        Face {
            objectName: "CustomLogo"
            visible: false
        }
    }
}

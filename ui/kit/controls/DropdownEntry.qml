import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// One option of a dropdown: its picture, its text, or both.
Item {
    id: root

    property alias text: label.plainText
    property alias picture: picture.source
    property alias labelName: label.objectName
    property alias pictureName: picture.objectName

    Picture {
        id: picture

        objectName: "Image"
        anchors.verticalCenter: parent.verticalCenter
        x: root.text ? Theme.gap : (root.width - width) / 2
        width: root.height * 0.66
        height: width
        aspect: Picture.Crop
        round: true
    }

    Title {
        id: label

        objectName: "Label"
        x: picture.hasPicture ? picture.x + picture.width + Theme.gap : Theme.margin
        width: root.width - x - Theme.smallGap
        height: root.height
        fontSize: Theme.titleSize - 4
    }
}

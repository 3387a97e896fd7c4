import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Code moves the bar through the fill amount and origin of the picture named `fillName`.
Well {
    id: root

    property Tone tone: Theme.primary
    property alias value: fill.fillAmount
    property alias fillOrigin: fill.fillOrigin
    property alias fillName: fill.objectName
    readonly property Picture fill: fill
    property alias text: label.text
    property alias labelName: label.objectName
    property real inset: Math.min(5, root.height * 0.1)

    implicitWidth: 400
    implicitHeight: 56
    radius: root.height / 2
    color: Theme.deepWell

    Picture {
        id: fill

        objectName: "Fill"
        anchors.fill: parent
        anchors.margins: root.inset
        fillAmount: 0

        Plate {
            x: fill.fillOrigin === Picture.FromRight ? fill.width - width : 0
            width: Math.max(fill.height, fill.width * fill.fillAmount)
            height: fill.height
            radius: fill.height / 2
            lip: 0
            tone: root.tone
            visible: fill.fillAmount > 0
        }
    }

    Headline {
        id: label

        objectName: "Text"
        anchors.fill: parent
        fontSize: Math.max(Theme.captionSize, root.height * 0.58)
    }
}

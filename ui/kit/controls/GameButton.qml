import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Everything in the button, also what a screen adds to it, sinks with the face.
Button {
    id: root

    property Tone tone: Theme.primary
    property real radius: Math.min(Theme.radius, root.height * 0.3)
    property real lip: Math.min(Theme.lip, root.height * 0.1)
    property real padding: Math.min(Theme.margin, root.width * 0.1)
    // Keeps the button down without a finger on it.
    property bool held: false

    property alias text: label.text
    property alias fontSize: label.fontSize
    property alias labelName: label.objectName
    property alias labelData: label.data
    readonly property alias label: label

    property alias icon: icon.name
    property alias iconSource: icon.source
    property alias iconSize: icon.size
    property alias iconName: icon.objectName
    property bool iconAfter: false

    // The height of the face, for centring what a screen adds.
    readonly property real faceHeight: root.height - root.lip
    // Moves the icon and the label up or down the face.
    property real contentOffset: 0

    property real sink: root.pressed || root.held ? root.lip * 0.75 : 0
    readonly property real iconRoom: icon.hasPicture ? icon.width + (label.text ? Theme.smallGap : 0) : 0
    readonly property real labelRoom: root.width - 2 * root.padding - root.iconRoom

    implicitWidth: Math.max(300, label.implicitWidth + root.iconRoom + 2 * Theme.margin)
    implicitHeight: Theme.buttonHeight
    hitMargin: Math.max(0, (Theme.touchSize - Math.min(root.width, root.height)) / 2)
    transform: Translate { y: root.sink }

    Behavior on sink {
        NumberAnimation { duration: Theme.instant }
    }

    Plate {
        width: root.width
        height: root.height - root.sink
        radius: root.radius
        lip: root.lip - root.sink
        tone: root.interactable ? root.tone : Theme.disabled
    }

    Icon {
        id: icon

        objectName: "Icon"
        x: root.iconAfter ? label.x + label.width + root.iconRoom - width : label.x - root.iconRoom
        y: (root.faceHeight - height) / 2 + root.contentOffset
        size: root.faceHeight * 0.62
        greyed: !root.interactable
    }

    Headline {
        id: label

        objectName: "Text"
        x: (root.width - width + (root.iconAfter ? -root.iconRoom : root.iconRoom)) / 2
        y: root.contentOffset
        width: text ? Math.min(implicitWidth, root.labelRoom) : 0
        height: root.faceHeight
        fontSize: Math.min(Theme.buttonSize, root.height * 0.42)
        minimumScale: 0.5
        lineHeight: 1.05
        // A second line only where one would have to shrink a lot.
        wrap: implicitWidth * 0.7 > root.labelRoom
        opacity: root.interactable ? 1 : 0.7
    }
}

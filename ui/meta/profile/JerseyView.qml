import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Profile

// A jersey in a spotlight. It shows a pencil while a tap on it edits the profile.
Item {
    id: root

    objectName: "Jersey"
    implicitWidth: 440
    height: root.width

    PlayerJersey {}

    Picture {
        anchors.centerIn: parent
        width: 1.3 * root.width
        height: width
        source: Theme.art("glow")
        color: Theme.faded(Theme.own.top, 0.7)
    }

    Item {
        anchors.fill: parent
        scale: edit.pressed ? 0.95 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.instant }
        }

        Picture {
            anchors.fill: parent
            source: "art/jersey-" + Theme.edition + ".svg"
        }

        Headline {
            objectName: "JerseyName"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.21 * root.height
            width: 0.48 * root.width
            height: 0.14 * root.height
            fontSize: 0.1 * root.width
            minimumScale: 0.4
        }

        Headline {
            id: number

            objectName: "JerseyNumber"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0.35 * root.height
            width: 0.48 * root.width
            height: 0.4 * root.height
            fontSize: 0.36 * root.width
            minimumScale: 0.2
            onTextChanged: stamp.restart()

            NumberAnimation {
                id: stamp

                target: number
                property: "scale"
                from: 1.25
                to: 1
                duration: Theme.normal
                easing.type: Easing.OutBack
            }
        }
    }

    Button {
        id: edit

        objectName: "ProfileEditButton"
        anchors.fill: parent
        interactable: false

        Plate {
            x: 0.7 * root.width
            y: root.height - height
            width: Theme.iconSize + Theme.lip
            height: width + lip
            radius: width / 2
            tone: Theme.primary
            visible: edit.interactable

            Icon {
                x: (parent.width - width) / 2
                y: x
                name: "edit"
                size: Theme.smallIconSize + Theme.panelLip
            }
        }
    }
}

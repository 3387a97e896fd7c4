import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// The device info and, once revealed, the console below it.
Column {
    id: root

    spacing: Theme.gap

    TapArea {
        objectName: "DebugInfo"
        width: root.width
        height: 150

        DebugInfo {
            consoleObject: commandLine
            copied: notice
        }

        Well { anchors.fill: parent }

        Caption {
            objectName: "Text"
            x: Theme.gap
            width: root.width - 2 * x
            height: parent.height
            horizontalAlignment: Qt.AlignHCenter
        }

        Tag {
            id: notice

            objectName: "Copied"
            anchors.centerIn: parent
            tone: Theme.confirm
            text: Terms.t("misc.popups.copyInfo")
        }
    }

    Item {
        id: commandLine

        objectName: "Console"
        width: root.width
        height: Theme.touchSize

        DeveloperConsole { overlayTemplate: Qt.resolvedUrl("DebugOverlayView.qml") }

        GameField {
            objectName: "Input"
            width: run.x - Theme.gap
            height: parent.height
            placeholder: "Command"
        }

        IconButton {
            id: run

            objectName: "Button"
            x: root.width - width
            tone: Theme.confirm
            icon: "send"
        }
    }
}

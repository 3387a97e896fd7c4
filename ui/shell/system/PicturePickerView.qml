import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// The game's own picture picker, for a desktop that has no file dialog of its own.
Item {
    id: root

    required property url folder
    required property string patterns

    signal answered(url file)

    objectName: "PicturePicker"
    anchors.fill: parent

    component EntryRow: ListRow {
        id: row

        objectName: "Entry"

        Icon {
            objectName: "Icon"
            x: Theme.margin
            y: (row.faceHeight - height) / 2
            size: Theme.iconSize
        }

        Title {
            objectName: "Name"
            x: Theme.margin + Theme.iconSize + Theme.gap
            width: row.width - x - Theme.margin
            height: row.faceHeight
            fontSize: Theme.bodySize
            horizontalAlignment: Qt.AlignLeft
        }
    }

    PicturePicker {
        folder: root.folder
        patterns: root.patterns
        rowTemplate: Component { EntryRow {} }
        onAnswered: file => root.answered(file)
    }

    Dim {}

    PopupFrame {
        id: frame

        anchors.centerIn: parent
        width: Theme.popupWidth
        height: Math.min(root.height - 2 * Theme.touchSize, 1500)
        title: Terms.t("system.files.title")

        CloseButton {}

        IconButton {
            id: up

            objectName: "UpButton"
            x: Theme.largeGap
            y: frame.contentTop
            icon: "back"
        }

        Well {
            x: up.x + up.width + Theme.gap
            y: up.y
            width: frame.width - x - Theme.largeGap
            height: up.height - Theme.lip
            radius: Theme.radius

            Row {
                anchors.fill: parent
                anchors.leftMargin: Theme.gap
                anchors.rightMargin: Theme.gap
                spacing: Theme.smallGap

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.smallIconSize
                    name: "folder"
                }

                Title {
                    objectName: "Folder"
                    width: parent.width - Theme.smallIconSize - parent.spacing
                    height: parent.height
                    fontSize: Theme.titleSize
                    horizontalAlignment: Qt.AlignLeft
                }
            }
        }

        Well {
            id: well

            x: Theme.largeGap
            y: up.y + up.height + Theme.gap
            width: frame.width - 2 * Theme.largeGap
            height: frame.height - y - Theme.largeGap
            radius: Theme.radius

            ScrollList {
                objectName: "Entries"
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                topPadding: Theme.smallGap
                emptyIcon: "picture"
                emptyText: Terms.t("system.files.empty")
            }
        }
    }
}

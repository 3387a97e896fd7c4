import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Team

Item {
    id: root

    readonly property EditTeam component: editTeam

    objectName: "EditTeam"
    anchors.fill: parent
    visible: false

    component View: PopupFrame {
        id: frame

        default property alias content: column.data

        anchors.centerIn: parent
        height: column.y + column.height + Theme.largeGap + frame.lip
        // Through `data`, since the default property leads into the column.
        data: [
            PopIn { item: frame },
            PopupContent { id: column; x: Theme.margin; y: frame.contentTop; spacing: Theme.gap },
            CloseButton {}
        ]
    }

    EditTeam { id: editTeam }

    Dim { anchors.topMargin: -1000; anchors.bottomMargin: -1000 }

    View {
        objectName: "EditView"
        title: Terms.t("game.teamScreen.teamEdit.title")

        Crest { width: parent.width }

        GameButton {
            objectName: "EditFlagButton"
            x: (parent.width - width) / 2
            width: 480
            height: Theme.touchSize
            tone: Theme.own
            icon: "edit"
            fontSize: Theme.titleSize
            text: Terms.t("game.teamScreen.teamEdit.changeLogo")
        }

        GameField { objectName: "NameInput"; width: parent.width; icon: "team"; interactable: false }

        Well {
            width: parent.width
            height: Theme.touchSize + 2 * Theme.gap

            Body {
                x: Theme.margin
                width: level.x - x - Theme.gap
                height: parent.height
                wrap: true
                text: Terms.t("game.teamScreen.teamEdit.minimalLevel")
            }

            GameField {
                id: level

                objectName: "LevelInput"
                x: parent.width - width - Theme.gap
                y: Theme.gap
                width: 280
                icon: "star"
                digitsOnly: true
                characterLimit: 9
                horizontalAlignment: Qt.AlignHCenter
            }
        }

        PopupButton { objectName: "SaveButton"; text: Terms.t("misc.save") }
    }

    View {
        objectName: "LogoView"
        title: Terms.t("game.teamScreen.teamEdit.logoTitle")
        visible: false

        Crest { width: parent.width }
        GameDropdown { objectName: "FlagsDropdown"; width: parent.width }
        SectionHeader { text: Terms.t("game.teamScreen.teamEdit.uploader.infoTitle") }
        PopupText { objectName: "UploadNote"; fontSize: Theme.bodySize; color: Theme.muted }

        Well {
            width: parent.width
            height: Theme.buttonHeight + 2 * Theme.gap

            Headline { objectName: "UploadPrice"; x: Theme.gap; width: 280; height: parent.height; fontSize: Theme.buttonSize }

            GameButton {
                objectName: "UploadButton"
                x: parent.width - width - Theme.gap
                y: Theme.gap
                width: 500
                icon: "upload"
                fontSize: Theme.titleSize
                text: Terms.t("game.teamScreen.teamEdit.uploader.pick")
            }
        }

        PopupButton { objectName: "SaveButton"; text: Terms.t("misc.save") }
    }
}

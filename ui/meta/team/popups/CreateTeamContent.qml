import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Team

PopupContent {
    id: root

    objectName: "CreateTeam"
    spacing: Theme.gap

    TeamCreator {}

    Crest {
        objectName: "TeamLogo"
        width: root.width
    }

    Item {
        width: root.width
        height: 400

        GameField {
            objectName: "TeamNameInput"
            width: root.width
            icon: "team"
            characterLimit: 24
            placeholder: Terms.t("misc.popups.createTeam.name")
        }

        Item {
            objectName: "ErrorMessage"
            y: 136
            width: root.width
            height: 64
            visible: false

            RoundedRectangle { anchors.fill: parent; radius: height / 2; color: Theme.text }
            Icon { x: Theme.gap; y: Theme.panelLip; size: 48; name: "warning" }
            Body { objectName: "Text"; x: Theme.iconSize; width: root.width - x - Theme.gap; height: parent.height }
        }

        GameField {
            objectName: "TeamDescriptionInput"
            multiline: true
            characterLimit: 90
            fontSize: Theme.bodySize
            placeholder: Terms.t("misc.popups.createTeam.description")

            RectTransform {
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0.5, 0)
                sizeDelta: Qt.point(0, -146)
            }
        }
    }

    GameDropdown { objectName: "RegionDropdown"; width: root.width }

    Item {
        width: root.width
        height: 148

        CounterPill { anchors.verticalCenter: parent.verticalCenter; width: 280; height: 100; icon: "gem"; labelName: "Cost" }

        PopupButton {
            objectName: "Button"
            x: root.width - width
            text: Terms.t("misc.popups.createTeam.create")
        }
    }
}

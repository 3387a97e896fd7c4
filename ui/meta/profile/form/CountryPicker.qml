import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile

Item {
    id: root

    implicitHeight: Theme.touchSize

    component Flag: Picture {
        x: Theme.gap
        y: Theme.smallGap + Theme.rimWidth
        width: 82
        height: width
        aspect: Picture.Crop
        radius: Theme.smallGap
    }

    CountryDropdown {}

    Panel {
        anchors.fill: parent
        radius: Theme.radius - Theme.panelLip
        tone: selected.pressed || dropdown.pressed || dropdown.open ? Theme.ownPanel : Theme.neutral

        Icon {
            x: root.width - width - Theme.gap
            y: (root.height - Theme.panelLip - height) / 2
            name: "chevron-down"
            size: Theme.smallIconSize
            visible: dropdown.interactable
        }
    }

    Button {
        id: selected

        objectName: "SelectedCountry"
        anchors.fill: parent
        interactable: dropdown.interactable

        Flag { objectName: "Flag" }
    }

    Dropdown {
        id: dropdown

        objectName: "Dropdown"
        anchors.fill: parent
        onOpenChanged: {
            if (dropdown.open)
                list.setSource("FlagGrid.qml", { dropdown: dropdown });
            else
                list.source = "";
        }

        Flag { source: dropdown.current.picture }

        Title {
            x: Theme.margin
            width: root.width - x - Theme.iconSize
            height: root.height - Theme.panelLip
            text: Terms.t("game.profile.edit.chooseCountry")
            visible: dropdown.value < 0
        }

        Loader {
            id: list

            parent: dropdown.open ? dropdown.overlay : dropdown
            z: 1000
        }
    }
}

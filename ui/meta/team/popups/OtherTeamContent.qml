import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Team

PopupContent {
    id: root

    objectName: "OtherTeam"
    spacing: Theme.smallGap

    TeamCard {
        id: card

        objectName: "JoinableTeam"
        alreadyInPopup: true
        opacity: card.rendered ? 1 : 0.3
    }

    Item {
        objectName: "TeamTable"
        width: root.width
        height: 1000

        OtherTeamTable {
            teamTableHeader: header
            teamTableContent: rows.content
            rowTemplate: Component { OtherTeamRow {} }
        }

        Item {
            id: header

            objectName: "Header"
            width: root.width
            height: 60

            Caption {
                objectName: "Player"
                x: 84
                width: 200
                height: header.height
                text: Terms.t("game.teamScreen.table.player")

                Rectangle { objectName: "Divider"; x: parent.width; y: 14; width: 3; height: 32; color: Theme.rim; visible: false }
            }

            Item {
                objectName: "Online"
                x: 296

                Icon { objectName: "Image"; y: 16; size: 28; name: "online"; visible: false }
                Caption {
                    objectName: "Text (TMP)"
                    x: 32
                    width: 90
                    height: header.height
                    text: Terms.t("game.teamScreen.table.online")
                    visible: false
                }
            }

            Caption { x: 440; width: 120; height: header.height; text: Terms.t("misc.level") }
            Caption { x: 570; width: 160; height: header.height; text: Terms.t("misc.power") }
        }

        ScrollList {
            id: rows

            objectName: "Players"
            y: header.height
            width: root.width
            height: parent.height - y
            spacing: Theme.panelLip
            emptyIcon: "jersey"
            emptyText: Terms.t(card.rendered ? "game.teamScreen.table.empty" : "misc.loading")
        }
    }
}

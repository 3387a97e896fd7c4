import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Team

Item {
    id: root

    // Until the first teams arrive, an empty list does not mean that there are none.
    property bool answered: false

    Panel {
        id: banner

        x: Theme.margin
        y: Theme.smallGap
        width: root.width - 2 * x
        height: 330
        tone: Theme.accentPanel

        Picture {
            x: Theme.smallGap
            y: Theme.gap
            width: 400
            height: banner.height - 2 * y
            source: "squad.svg"
        }

        Column {
            x: 428
            y: Theme.smallGap
            width: banner.width - x - Theme.gap
            spacing: 4

            Headline {
                width: parent.width
                height: 80
                fontSize: 62
                color: Theme.gold
                text: Terms.t("game.selectTeam.title")
            }

            Body {
                width: parent.width
                height: 64
                fontSize: Theme.captionSize
                horizontalAlignment: Qt.AlignHCenter
                text: Terms.t("game.selectTeam.subtitle")
            }

            GameButton {
                objectName: "CreateTeamButton"
                width: parent.width
                height: 136
                fontSize: Theme.titleSize
                contentOffset: -Theme.gap
                text: Terms.t("misc.popups.createTeam.title")

                CreateTeamButton {}
                Headline { objectName: "LabelSubtitle"; y: 66; width: parent.width; height: 50; fontSize: Theme.bodySize }
            }
        }
    }

    Item {
        id: search

        objectName: "SearchBar"
        x: Theme.margin
        y: banner.y + banner.height + Theme.gap
        width: banner.width
        height: Theme.touchSize

        SearchBar {}

        GameField {
            objectName: "SearchTeamField"
            width: go.x - Theme.smallGap
            icon: "team"
            characterLimit: 40
            placeholder: Terms.t("game.selectTeam.search")
        }

        IconButton { id: go; objectName: "SearchTeamButton"; x: search.width - width; width: 150; icon: "search" }
    }

    ScrollList {
        objectName: "TeamList"
        x: Theme.margin
        y: search.y + search.height + Theme.gap
        width: banner.width
        height: root.height - y
        emptyIcon: "search"
        emptyText: Terms.t(root.answered ? "game.selectTeam.noTeams" : "misc.loading")
        contentData: JoinableTeamsList {
            cardTemplate: Component { TeamCard {} }
            onRendered: root.answered = true
        }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Localization

Item {
    id: root

    readonly property list<url> icons: [Theme.icon(Theme.powerSymbol), Theme.art("ball"), Theme.icon("medal-1")]

    anchors.fill: parent
    anchors.topMargin: Theme.gap - Theme.panelLip
    anchors.leftMargin: Theme.margin
    anchors.rightMargin: Theme.margin

    StatsSlider {
        id: slider

        objectName: "Slider"
        width: root.width
        icons: root.icons
    }

    Item {
        id: heading

        objectName: "Bcg"
        y: slider.height + Theme.gap - Theme.panelLip
        width: root.width
        height: 84

        Well {
            objectName: "Header"
            anchors.fill: parent
            radius: Theme.smallRadius
            color: Theme.deepWell

            Icon {
                objectName: "Relative"
                x: Theme.gap
                y: 10
                size: 64

                Title { objectName: "Text"; x: 84; width: 600; height: parent.height; color: Theme.gold }
            }

            Row {
                objectName: "Medals"
                x: 750
                y: 12
                spacing: 28
                visible: false

                Icon { size: 60; name: "medal-1" }
                Icon { size: 60; name: "medal-2" }
                Icon { size: 60; name: "medal-3" }
            }
        }
    }

    ScrollList {
        id: list

        objectName: "StatsList"
        y: heading.y + heading.height + Theme.smallGap
        width: root.width
        height: root.height - y
        spacing: Theme.smallGap
        contentData: Stats {
            rowTemplate: Component { StatsRow {} }
            sprRelative: root.icons
        }

        ListPlaceholder {
            visible: list.empty
            icon: "ranking"
            text: Terms.t("game.leagueScreen.statsSubScreen.empty")
        }
    }
}

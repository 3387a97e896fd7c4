import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Stadium

ScrollArea {
    id: root

    objectName: "Stadium"
    content: Column {
        width: root.width
        leftPadding: Theme.margin
        topPadding: Theme.rimWidth
        bottomPadding: Theme.gap
        spacing: Theme.gap

        StadiumSummary { id: summary; width: root.width - 2 * Theme.margin }
        Column { id: cards; objectName: "Facilities"; width: summary.width; spacing: Theme.gap }
        EmptyState {
            width: summary.width
            visible: cards.children.length === 0
            icon: "hammer"
            text: Terms.t("game.teamScreen.stadium.empty")
        }
    }

    Stadium {
        summary: summary
        stadiumFacilitiesContent: cards
        cardTemplate: Component { FacilityCard {} }
    }
}

import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// The tiles of the upcoming matches, or of one competition's.
ScrollList {
    id: root

    required property SubScreen matchPage
    property alias competition: list.competition

    function clear(): void {
        list.clear();
    }

    objectName: "MatchesScrollView"
    spacing: Theme.gap
    topPadding: Theme.smallGap
    emptyIcon: "calendar"
    emptyText: list.loaded ? Terms.t("game.homeScreen.matchesSubScreen.empty") : Terms.t("misc.loading")
    contentData: MatchList {
        id: list

        matchSubscreen: root.matchPage
        matchButtonPrefab: Component { MatchTile {} }
        bigTitlePrefab: Component {
            Item {
                objectName: "BigTitle"
                width: parent?.width ?? 0
                height: 130

                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; tone: Theme.primary }
            }
        }
        finalsBcgPrefab: Component {
            Item {
                objectName: "FinalsBackground"
                z: -1
                width: parent?.width ?? 0
                height: 300

                Rays { anchors.centerIn: parent; width: 1400; opacity: 0.6 }
                Icon { anchors.centerIn: parent; size: parent.height; name: "trophy-world-cup" }
                Sparkles { anchors.fill: parent }
            }
        }
    }
}

import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    id: root

    required property SubScreen matchSubScreen

    objectName: "LeagueScreen"

    ScreenPage {
        id: competitions

        objectName: "CompetitionsSubScreen"
        priority: -1
        header: PageHeader { titleKey: "game.pages.competitions" }
    }

    TabbedPages {
        header: [
            PageHeader { titleKey: "misc.league"; backTo: competitions.subScreen },
            PageTabs {
                PageTab { objectName: "TableTab"; page: table.subScreen; titleKey: "game.tabs.table" }
                PageTab { objectName: "MatchesTab"; page: matches.subScreen; titleKey: "game.tabs.matches" }
                PageTab { objectName: "StatsTab"; page: stats.subScreen; titleKey: "game.tabs.stats" }
            }
        ]

        ScreenPage {
            id: table

            objectName: "TableSubScreen"
        }

        ScreenPage {
            id: matches

            objectName: "LeagueMatchesSubScreen"
        }

        ScreenPage {
            id: stats

            objectName: "StatsSubScreen"
        }
    }

    ScreenPage {
        id: worldCup

        objectName: "WorldCupMatchesSubScreen"
        header: PageHeader { titleKey: "misc.worldCup"; backTo: competitions.subScreen }
    }

    ScreenPage {
        id: leagueCup

        objectName: "LeagueCupMatchesSubScreen"
        header: PageHeader { titleKey: "misc.leagueCup"; backTo: competitions.subScreen }
    }

    ScreenPage {
        id: superCup

        objectName: "SuperCupMatchesSubScreen"
        header: PageHeader { titleKey: "misc.superCup"; backTo: competitions.subScreen }
    }
}

import QtQuick
import Pitchhaven.Hub
import Pitchhaven.League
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

        CompetitionsView {
            leaguePage: table.subScreen
            worldCupPage: worldCup.subScreen
            leagueCupPage: leagueCup.subScreen
            superCupPage: superCup.subScreen
        }
    }

    TabbedPages {
        header: [
            LeagueHeader { backTo: competitions.subScreen },
            PageTabs {
                PageTab { objectName: "TableTab"; page: table.subScreen; titleKey: "game.tabs.table" }
                PageTab { objectName: "MatchesTab"; page: matches.subScreen; titleKey: "game.tabs.matches" }
                PageTab { objectName: "StatsTab"; page: stats.subScreen; titleKey: "game.tabs.stats" }
            }
        ]

        ScreenPage {
            id: table

            objectName: "TableSubScreen"

            LeagueTableView {}
        }

        ScreenPage {
            id: matches

            objectName: "LeagueMatchesSubScreen"

            MatchDaysView { matchPage: root.matchSubScreen; competition: Competition.League }
        }

        ScreenPage {
            id: stats

            objectName: "StatsSubScreen"

            StatsView {}
        }
    }

    ScreenPage {
        id: worldCup

        objectName: "WorldCupMatchesSubScreen"
        header: PageHeader { titleKey: "misc.worldCup"; backTo: competitions.subScreen }

        MatchDaysView {
            matchPage: root.matchSubScreen
            competition: Competition.WorldCup
            stepWidth: 280
            trophy: "trophy-world-cup"
        }
    }

    ScreenPage {
        id: leagueCup

        objectName: "LeagueCupMatchesSubScreen"
        header: PageHeader { titleKey: "misc.leagueCup"; backTo: competitions.subScreen }

        MatchDaysView {
            matchPage: root.matchSubScreen
            competition: Competition.LeagueCup
            stepWidth: 280
            trophy: "trophy-league-cup"
        }
    }

    ScreenPage {
        id: superCup

        objectName: "SuperCupMatchesSubScreen"
        header: PageHeader { titleKey: "misc.superCup"; backTo: competitions.subScreen }

        SuperCupView { matchPage: root.matchSubScreen }
    }
}

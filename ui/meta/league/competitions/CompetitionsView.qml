import QtQuick
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Shell

Column {
    id: root

    required property SubScreen leaguePage
    required property SubScreen worldCupPage
    required property SubScreen leagueCupPage
    required property SubScreen superCupPage

    anchors.fill: parent
    anchors.margins: Theme.margin
    spacing: Theme.gap

    component Card: CompetitionCard {
        width: parent.width
        height: (parent.height - 3 * Theme.gap) / 4
    }

    CompetitionList {
        leagueTab: league.tab
        worldTab: worldCup.tab
        leagueCupTab: leagueCup.tab
        superCupTab: superCup.tab
    }

    Card {
        id: league

        objectName: "LeagueTab"
        page: root.leaguePage
        titleKey: "misc.league"
        tone: Theme.accentPanel
        trophy: "trophy-league"
    }

    Card {
        id: worldCup

        objectName: "WorldTab"
        page: root.worldCupPage
        titleKey: "misc.worldCup"
        tone: Theme.premiumPanel
        trophy: "trophy-world-cup"
    }

    Card {
        id: leagueCup

        objectName: "LeagueCupTab"
        page: root.leagueCupPage
        titleKey: "misc.leagueCup"
        tone: Theme.ownPanel
        trophy: "trophy-league-cup"
    }

    Card {
        id: superCup

        objectName: "SuperCupTab"
        page: root.superCupPage
        titleKey: "misc.superCup"
        tone: Theme.dangerPanel
        trophy: "trophy-super-cup"
    }
}

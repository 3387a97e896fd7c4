import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Localization
import Pitchhaven.Shell

// The super cup is a single match, under its trophy.
Item {
    id: root

    required property SubScreen matchPage

    anchors.fill: parent

    Rays { anchors.centerIn: trophy }

    Icon {
        id: trophy

        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - 1200) / 2
        size: 520
        name: "trophy-super-cup"
    }

    Sparkles { anchors.fill: trophy }

    Headline {
        id: motto

        x: Theme.margin
        y: trophy.y + trophy.height + Theme.gap
        width: root.width - 2 * x
        fontSize: Theme.buttonSize
        color: Theme.gold
        text: Terms.t("game.leagueScreen.superCupMotto")
    }

    CompetitionMatches {
        y: motto.y + motto.height + Theme.largeGap
        width: root.width
        height: Math.min(root.height - y, 520)
        matchPage: root.matchPage
        competition: Competition.SuperCup
    }
}

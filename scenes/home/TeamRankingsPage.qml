import QtQuick
import Pitchhaven.Rankings
import Pitchhaven.Shell

ScreenPage {
    objectName: "TeamRankingsSubScreen"

    RankingsView { rankingsType: RankingsTabController.Team }
}

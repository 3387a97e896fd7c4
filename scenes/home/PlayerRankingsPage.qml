import QtQuick
import Pitchhaven.Rankings
import Pitchhaven.Shell

ScreenPage {
    objectName: "PlayerRankingsSubScreen"

    RankingsView { rankingsType: RankingsTabController.Player }
}

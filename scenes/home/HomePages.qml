import QtQuick
import Pitchhaven.Scenes
import Pitchhaven.Shell

ScreenFrame {
    readonly property SubScreen matchSubScreen: match.subScreen

    objectName: "HomeScreen"

    TabbedPages {
        header: PageTabs {
            PageTab { objectName: "MatchesTab"; page: matches.subScreen; titleKey: "game.tabs.matches" }
            PageTab { objectName: "PlayerRankingsTab"; page: players.subScreen; titleKey: "game.tabs.topPlayers" }
            PageTab { objectName: "TeamRankingsTab"; page: teams.subScreen; titleKey: "game.tabs.topTeams" }
        }

        MatchesPage { id: matches; matchSubScreen: match.subScreen; seasonPassSubScreen: seasonPass.subScreen }
        PlayerRankingsPage { id: players }
        TeamRankingsPage { id: teams }
    }

    MatchPage { id: match; inningSubScreen: inning.subScreen }
    InningPage { id: inning; matchSubScreen: match.subScreen; giftSubScreen: gifts.subScreen }
    GiftPage { id: gifts; inningSubScreen: inning.subScreen }
    SeasonPassPage { id: seasonPass }
}

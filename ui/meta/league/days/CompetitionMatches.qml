import QtQuick
import Pitchhaven.Hub
import Pitchhaven.League
import Pitchhaven.Localization

// The tiles of one competition's matches.
MatchListView {
    id: root

    emptyText: ""

    ListPlaceholder {
        visible: root.empty
        icon: "calendar"
        text: Terms.t("game.leagueScreen.noMatches")
    }
}

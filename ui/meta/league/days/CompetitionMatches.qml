import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.League
import Pitchhaven.Localization
import Pitchhaven.Shell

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

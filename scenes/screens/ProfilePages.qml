import QtQuick
import Pitchhaven.Profile
import Pitchhaven.Shell

ScreenFrame {
    objectName: "ProfileScreen"

    ScreenPage {
        objectName: "ProfileSubScreen"
        // Its frame, icons and trophies stay the same from player to player; only the texts are painted when one
        // shows.
        paintedAhead: true

        ProfileView { anchors.fill: parent }
    }
}

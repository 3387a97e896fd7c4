import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen matchSubScreen
    required property SubScreen seasonPassSubScreen

    objectName: "MatchesSubScreen"
    priority: -1

    HubView {
        anchors.fill: parent
        matchPage: root.matchSubScreen
        seasonPassPage: root.seasonPassSubScreen
    }
}

import QtQuick
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen matchSubScreen
    required property SubScreen seasonPassSubScreen

    objectName: "MatchesSubScreen"
    priority: -1
}

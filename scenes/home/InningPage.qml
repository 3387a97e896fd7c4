import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Floor

ScreenPage {
    id: root

    required property SubScreen matchSubScreen
    required property SubScreen giftSubScreen

    objectName: "InningSubScreen"
    paintedAhead: true

    FloorView {
        id: floor

        anchors.fill: parent
        giftSubScreen: root.giftSubScreen
        backButton: backButton

        SlidingBackButton {
            id: backButton

            page: root.matchSubScreen
            rise: root.height / 2 - floor.standsY - Theme.iconSize
        }
    }
}

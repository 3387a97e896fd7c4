import QtQuick
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen matchSubScreen
    required property SubScreen giftSubScreen

    objectName: "InningSubScreen"

    SlidingBackButton {
        id: backButton

        page: root.matchSubScreen
        rise: root.height / 2 - 420
    }
}

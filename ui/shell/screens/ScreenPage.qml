import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Shell

HeadedArea {
    readonly property SubScreen subScreen: subScreen
    property alias priority: subScreen.priority
    property alias paintedAhead: subScreen.paintedAhead

    opacity: 0
    enabled: false

    CanvasGroup {}
    SubScreen { id: subScreen }
}

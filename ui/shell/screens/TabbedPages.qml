import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Shell

// Pages that share a header, which shows only while one of them does.
HeadedArea {
    opacity: 0
    enabled: false

    CanvasGroup {}
    SubScreensHolder {}
}

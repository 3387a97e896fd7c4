import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Popups

// Lies above the screens. The popups are the children of "PopupLayer", and nothing else may be.
Item {
    anchors.fill: parent

    CanvasGroup {}

    Dim {
        id: dim

        objectName: "PopupDim"
        visible: false
    }

    // Popups made ahead wait here, unseen and untouchable, until one is shown.
    Item {
        id: ahead

        objectName: "PopupsAhead"
        anchors.fill: parent
        opacity: 0
        enabled: false
    }

    Item {
        objectName: "PopupLayer"
        anchors.fill: parent

        PopupManager {
            backGround: dim
            ahead: ahead
        }
    }
}

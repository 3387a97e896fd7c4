import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Floor

// The four owners, on a screen that is too wide for the pitch.
Picture {
    objectName: "PlayersBg"
    source: "art/players-home.svg"
    visible: false

    RectTransform {
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        anchoredY: -190
        sizeDelta: Qt.point(-624, 380)
    }

    OwnerTab { home: true; number: 1 }
    OwnerTab { home: true; number: 2 }
    OwnerTab { home: false; number: 1 }
    OwnerTab { home: false; number: 2 }
}

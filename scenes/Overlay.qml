import QtQuick
import Pitchhaven.Shell

// What stands above every scene.
Item {
    objectName: "Overlay"
    anchors.fill: parent

    SystemLayer {}
}

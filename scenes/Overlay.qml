import QtQuick

// What stands above every scene.
Item {
    objectName: "Overlay"
    anchors.fill: parent
}

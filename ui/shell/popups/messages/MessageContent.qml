import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

// A picture above a message; the buttons follow.
PopupContent {
    property alias icon: icon.name
    property alias messageName: message.objectName

    Icon {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.largeIconSize
    }

    PopupText { id: message; objectName: "Message"; height: Math.max(implicitHeight, Theme.touchSize) }
}

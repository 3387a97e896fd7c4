import QtQuick
import Pitchhaven.Network
import Pitchhaven.Popups
import Pitchhaven.Shell

Item {
    objectName: "EntryScene"
    anchors.fill: parent

    PersistentServices {}

    Backdrop {}

    StartUpScreen { id: loadingScreen }

    PopupLayer {}
}

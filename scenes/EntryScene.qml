import QtQuick
import Pitchhaven.Network
import Pitchhaven.Popups
import Pitchhaven.Shell
import Pitchhaven.Tutorial

Item {
    objectName: "EntryScene"
    anchors.fill: parent

    PersistentServices {}

    Backdrop {}

    TutorialView { loadingScreen: loadingScreen }

    StartUpScreen { id: loadingScreen }

    PopupLayer {}
}

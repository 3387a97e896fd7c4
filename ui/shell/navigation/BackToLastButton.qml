import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

IconButton {
    objectName: "BackButton"
    icon: "back"

    BackButtonToLastSubScreen {}
}

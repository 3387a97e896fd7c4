import QtQuick
import Pitchhaven.Popups

FramedPopup {
    objectName: "ProfileEditPopup"
}

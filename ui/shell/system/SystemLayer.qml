import QtQuick
import Pitchhaven.Shell

// What a phone's system would draw over the game: the store's sheet, rewarded videos and the file dialog.
Item {
    id: root

    objectName: "SystemLayer"
    anchors.fill: parent

    TestPurchaseSheetView { anchors.fill: parent }
    VideoPlaceholderView { anchors.fill: parent }

    FileDialogHost {
        id: fileDialogHost

        onDialogWanted: (folder, patterns) => fileDialog.setSource(
                            fileDialogHost.desktopHasDialog ? "FileDialogView.qml" : "PicturePickerView.qml",
                            { folder, patterns })
    }

    // Loaded on demand, since the dialog's modules would slow every start.
    Loader {
        id: fileDialog

        anchors.fill: parent
    }

    Connections {
        target: fileDialog.item

        function onAnswered(file: url) {
            fileDialogHost.answer(file);
        }
    }
}

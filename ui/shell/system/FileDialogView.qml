import QtQuick
import QtQuick.Dialogs
import Pitchhaven.Kit
import Pitchhaven.Localization

// The desktop's own file dialog, for a desktop that has one.
Item {
    id: root

    required property url folder
    required property string patterns

    signal answered(url file)

    Component.onCompleted: dialog.open()

    Dim { visible: dialog.visible }

    FileDialog {
        id: dialog

        currentFolder: root.folder
        title: Terms.t("system.files.title")
        acceptLabel: Terms.t("misc.ok")
        rejectLabel: Terms.t("misc.cancel")
        nameFilters: [Terms.t("system.files.filter", root.patterns)]
        onAccepted: root.answered(dialog.selectedFile)
        onRejected: root.answered("")
    }
}

import QtQuick
import QtQuick.Dialogs
import Pitchhaven.Kit
import Pitchhaven.Localization

// The desktop's own file dialog where it has one, else Qt's, which takes its colours from the window.
Item {
    id: root

    required property url folder
    required property string patterns

    signal answered(url file)

    Component.onCompleted: {
        root.Window.window.palette = colors;
        dialog.open();
    }

    Palette {
        id: colors

        window: Theme.bar
        windowText: Theme.text
        base: Theme.ink
        text: Theme.text
        light: Theme.panel.bottom
        midlight: Theme.panel.top
        mid: Theme.own.lip
        dark: Theme.muted
        button: Theme.own.bottom
        buttonText: Theme.text
        brightText: Theme.ink
        highlight: Theme.own.top
        highlightedText: Theme.gold
        shadow: Theme.ink
        disabled.button: Theme.disabled.lip
        disabled.buttonText: Theme.disabled.top
    }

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

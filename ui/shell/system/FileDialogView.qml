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

        window: Theme.panel.bottom
        // Also the colour of the folder path, whose strip is always white.
        windowText: Theme.own.bottom
        base: Theme.ink
        text: Theme.text
        light: Theme.ink
        midlight: Theme.panel.top
        mid: Theme.own.lip
        dark: Theme.muted
        brightText: Theme.ink
        highlight: Theme.own.top
        highlightedText: Theme.gold
        shadow: Theme.ink
        active { button: Theme.own.bottom; buttonText: Theme.text }
        inactive { button: Theme.own.bottom; buttonText: Theme.text }
        disabled { button: Theme.disabled.lip; buttonText: Theme.disabled.top }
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

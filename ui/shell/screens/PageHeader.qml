import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// A title and a back button. The room at the right end, as wide as the button, is free for one more control.
Item {
    id: root

    property string titleKey
    // A fixed text, for the developer's pages, whose texts are not translated.
    property string title: root.titleKey ? Terms.t(root.titleKey) : ""
    // Without it, the button leads to the page that the player came from.
    property SubScreen backTo: null

    width: parent.width
    height: Theme.touchSize

    Item {
        x: Theme.margin
        visible: root.backTo === null

        BackToLastButton {}
    }

    BackToPageButton {
        x: Theme.margin
        page: root.backTo
        visible: root.backTo !== null
    }

    Ribbon {
        anchors.centerIn: parent
        width: root.width - 2 * (Theme.margin + Theme.touchSize + Theme.gap)
        height: root.height - Theme.gap
        tone: Theme.accentPanel
        fontSize: Theme.buttonSize
        labelName: "PageTitle"
        text: root.title
        visible: root.title !== ""
    }
}

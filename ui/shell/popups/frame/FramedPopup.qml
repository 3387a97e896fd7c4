import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

// A custom popup in the house frame, with a title and a close button. Its children form a column.
Item {
    id: root

    default property alias content: column.data
    // Components of the popup's root.
    property alias components: root.resources
    property alias title: frame.title
    property alias titleTone: frame.titleTone
    property alias tone: frame.tone

    anchors.fill: parent

    PopIn { item: frame }

    PopupFrame {
        id: frame

        anchors.centerIn: parent
        height: column.y + column.height + Theme.largeGap + frame.lip

        PopupContent {
            id: column

            x: Theme.margin
            y: frame.contentTop
        }

        CloseButton {
            ClosePopupButton {}
        }
    }
}

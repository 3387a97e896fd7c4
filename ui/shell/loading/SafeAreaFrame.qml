import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

// What stands in it keeps clear of notches; the bars' colour carries on to the screen's edges.
Item {
    id: root

    RectTransform {
        anchorMin: Qt.point(0, 0)
        anchorMax: Qt.point(1, 1)
        sizeDelta: Qt.point(0, 0)
    }

    SafeAreaForNotchedPhones {}
    SafeAreaNotchGradient {
        topGradient: above
        bottomGradient: below
    }

    Rectangle {
        id: above

        anchors.bottom: parent.top
        width: root.width
        height: root.y
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 1; color: Theme.bar }
        }
    }

    Rectangle {
        id: below

        anchors.top: parent.bottom
        width: root.width
        height: root.parent.height - root.y - root.height
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bar }
            GradientStop { position: 1; color: Theme.ink }
        }
    }
}

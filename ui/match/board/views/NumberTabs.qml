import QtQuick
import Pitchhaven.Kit

// The score of a match on two plates, each of which jumps when its number changes.
Item {
    id: root

    property Tone tone: Theme.paper
    property color numberColor: Theme.ink

    component Tab: Plate {
        id: tab

        property alias numberColor: number.color

        width: 136
        height: parent.height
        radius: Theme.smallRadius
        lip: Theme.panelLip

        Title {
            id: number

            objectName: "Number"
            x: Theme.smallGap / 2
            width: tab.width - 2 * x
            height: tab.height - tab.lip
            horizontalAlignment: Qt.AlignHCenter
            fontSize: Theme.displaySize
            minimumScale: 0.4
            shadow: 0
            text: "0"
            onTextChanged: jump.restart()
        }

        NumberAnimation {
            id: jump

            target: tab
            property: "scale"
            from: 1.2
            to: 1
            duration: 2 * Theme.normal
            easing.type: Easing.OutBounce
        }
    }

    objectName: "NumberTabsTotal"
    width: 316
    height: 150

    Tab { objectName: "TabHome"; tone: root.tone; numberColor: root.numberColor }
    Headline { anchors.centerIn: parent; anchors.verticalCenterOffset: -Theme.smallGap; text: ":" }
    Tab { objectName: "TabEnemy"; anchors.right: parent.right; tone: root.tone; numberColor: root.numberColor }
}

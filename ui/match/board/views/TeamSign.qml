import QtQuick
import Pitchhaven.Hub
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

TapArea {
    id: root

    property bool home

    objectName: root.home ? "HomeSign" : "EnemySign"
    x: root.home ? Theme.gap : parent.width - root.width - Theme.gap
    y: 30
    width: 316
    height: 268

    ObjectOnClick {}

    FlagView { anchors.horizontalCenter: parent.horizontalCenter; size: 148 }
    Headline { objectName: "Sign"; y: 156; width: root.width; height: 56; fontSize: 42 }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 218
        spacing: Theme.smallGap

        Plate {
            width: 150
            height: 48
            radius: height / 2
            lip: 4
            tone: Theme.paper

            Body {
                objectName: root.home ? "Home" : "Enemy"
                x: Theme.smallGap
                width: parent.width - 2 * x
                height: 44
                horizontalAlignment: Qt.AlignHCenter
                fontSize: Theme.captionSize
                weight: Font.Bold
                uppercase: true
                color: Theme.ink
                text: root.home ? Terms.t("misc.popups.victory.home") : Terms.t("misc.popups.victory.away")
            }
        }

        Well {
            width: online.visible ? online.x + online.width + Theme.smallGap + 4 : 0
            height: 48
            color: Theme.deepWell
            opacity: online.visible ? 1 : 0

            Icon { x: Theme.panelLip; y: 7; size: 34; name: "online" }

            Title {
                id: online

                objectName: "Online"
                x: Theme.largeGap
                width: Math.min(implicitWidth, 90)
                height: 48
                fontSize: Theme.bodySize
                color: Theme.positive
            }
        }
    }
}

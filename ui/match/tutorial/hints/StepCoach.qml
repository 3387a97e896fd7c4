import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Onboarding
import Pitchhaven.Tutorial

Item {
    id: root

    required property string key
    required property string symbol
    required property string subject
    required property bool overCards

    Item {
        visible: root.subject !== ""
        opacity: subjectCover.covering ? 1 : 0

        ObjectCover {
            id: subjectCover

            targetName: root.subject
        }

        Spotlight { anchors.fill: parent }
    }

    Spotlight {
        width: 1020
        height: 366
        visible: root.overCards

        RectTransform {}
        FtueCardPositioner {}
    }

    Item {
        id: attack

        opacity: attackCover.covering ? 1 : 0

        ObjectCover {
            id: attackCover

            targetName: "AttackButton"
        }

        PointingGlove {
            x: 0.8 * attack.width
            y: 0.15 * attack.height
        }
    }

    // Over the bottom bar, where it hides nothing of the match.
    CoachBubble {
        id: bubble

        y: root.height - Theme.gap
        visible: root.key !== ""
        text: root.key ? Terms.t(root.key) : ""
        rightPadding: card.visible ? bubble.width - card.x + Theme.gap : Theme.margin

        Panel {
            id: card

            x: bubble.width - width - Theme.gap
            y: Theme.smallGap
            width: 124
            height: 160
            radius: Theme.smallRadius
            rotation: 6
            visible: root.symbol !== ""
            tone: Theme.paper
            rimColor: Theme.primary.bottom
            rimWidth: 6

            Picture {
                anchors.fill: parent
                anchors.margins: Theme.panelLip
                source: root.symbol ? "qrc:/qml/Pitchhaven/Spin/art/" + root.symbol + ".svg" : ""
            }

            Badge { text: "×3" }
        }
    }
}

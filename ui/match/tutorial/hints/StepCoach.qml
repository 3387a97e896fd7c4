pragma ComponentBehavior: Bound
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

        Spotlight {
            anchors.fill: parent
            anchors.margins: -Theme.panelLip
        }
    }

    Spotlight {
        width: 1020
        height: 366
        visible: root.overCards

        RectTransform {}
        FtueCardPositioner {}
    }

    CoachBubble {
        id: bubble

        y: root.height - height - 664
        visible: root.key !== ""
        text: root.key ? Terms.t(root.key) : ""

        Row {
            x: bubble.width - width - Theme.largeGap
            y: Theme.gap - height
            spacing: -Theme.panelLip

            Repeater {
                model: root.symbol ? 3 : 0

                Panel {
                    required property int index

                    width: 92
                    height: 116
                    radius: Theme.smallRadius
                    rotation: 8 * (index - 1)
                    tone: Theme.paper
                    rimColor: Theme.primary.bottom
                    rimWidth: 6

                    Picture {
                        anchors.fill: parent
                        anchors.margins: Theme.panelLip
                        source: "qrc:/qml/Pitchhaven/Spin/art/" + root.symbol + ".svg"
                    }
                }
            }
        }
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
            y: 0.5 * attack.height
        }
    }
}

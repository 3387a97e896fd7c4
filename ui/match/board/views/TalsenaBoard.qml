import QtQuick
import Pitchhaven.Board
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization

BoardFrame {
    id: root

    component Cell: Well {
        width: 80
        height: 54
        radius: Theme.smallGap
        color: Theme.panel.top

        Headline { objectName: "Number"; anchors.fill: parent; fontSize: Theme.bodySize }
    }

    component SideName: Body {
        x: Theme.gap
        width: 150
        height: 54
        fontSize: Theme.captionSize
        weight: Font.Bold
        uppercase: true
    }

    objectName: "ScoreBoard"
    frameHeight: 500
    bestPlayersHeight: 450
    sceneryData: Picture { y: -45; width: parent.width; height: width * 640 / 1080; source: Theme.art("field") }

    RectTransform {
        anchorMin: Qt.point(0, 1)
        anchorMax: Qt.point(1, 1)
        pivot: Qt.point(0.5, 1)
        sizeDelta: Qt.point(0, root.frameHeight)
    }

    TalsenaScoreBoard {}

    NumberTabs { anchors.horizontalCenter: parent.horizontalCenter; y: 80 }

    Well {
        x: Theme.gap
        y: 304
        width: root.width - 2 * x
        height: 168
        radius: Theme.smallRadius
        color: Theme.deepWell

        SideName { height: 44; color: Theme.gold; text: Terms.t("misc.floor") }
        SideName { y: 44; text: Terms.t("misc.popups.victory.home") }
        SideName { y: 104; text: Terms.t("misc.popups.victory.away") }

        Row {
            x: 188
            spacing: 10

            Repeater {
                model: 12

                Item {
                    id: column

                    required property int index

                    objectName: "NumberTabs" + (column.index + 1)
                    width: 80
                    height: 168
                    visible: column.index < 9

                    Title {
                        width: column.width
                        height: 44
                        horizontalAlignment: Qt.AlignHCenter
                        fontSize: Theme.captionSize
                        color: Theme.gold
                        text: column.index + 1
                    }

                    Cell { objectName: "TabHome"; y: 44 }
                    Cell { objectName: "TabEnemy"; y: 104 }
                }
            }
        }
    }
}

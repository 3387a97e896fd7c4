import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Rankings
import Pitchhaven.Shell

Item {
    id: root

    property alias rankingsType: controller.rankingsType
    // Room for three rows around the own entry.
    readonly property real neighborsHeight: 3 * Theme.touchSize + 2 * Theme.gap

    anchors.fill: parent
    anchors.topMargin: Theme.gap - Theme.panelLip
    anchors.leftMargin: Theme.margin
    anchors.rightMargin: Theme.margin

    RankingsController {
        id: controller

        rowTemplate: Component { RankingRow {} }
    }

    Item {
        objectName: "TeamTableHeader"

        GameDropdown {
            objectName: "Dropdown"
            width: root.width - Theme.touchSize - Theme.gap

            FlagView {
                x: parent.width - width - 100
                y: (parent.height - Theme.panelLip - height) / 2
                size: 76
            }
        }
    }

    Item {
        objectName: "Banner"
        x: root.width - Theme.touchSize

        IconButton {
            objectName: "InfoButton"
            icon: "info"

            InfoButton {}
        }
    }

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.touchSize + Theme.gap - Theme.panelLip

        ScrollList {
            id: list

            objectName: "TeamTableContent"
            spacing: Theme.panelLip
            empty: list.content.children.length === 0 && !message.visible
            emptyIcon: "ranking"
            emptyText: Terms.t("game.homeScreen.rankingsSubScreen.empty")

            RectTransform {
                anchorMin: Qt.point(0, 0)
                anchorMax: Qt.point(1, 1)
                pivot: Qt.point(0.5, 1)
                sizeDelta: Qt.point(0, -root.neighborsHeight)
            }

            Title {
                id: message

                objectName: "Loading"
                x: 2 * Theme.largeGap
                y: 620
                width: list.width - 2 * x
                horizontalAlignment: Qt.AlignHCenter
                wrap: true

                LocalizedText { key: "misc.loading" }

                EmptyState {
                    y: -implicitHeight + Theme.gap
                    width: message.width
                    icon: controller.loading ? "" : "whistle"

                    Spinner {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 70
                        visible: controller.loading
                    }
                }
            }
        }

        Well {
            anchors.fill: neighbors
            anchors.margins: -Theme.gap + Theme.panelLip
            color: Theme.deepWell
            border.color: Theme.neutral.top
            border.width: Theme.rimWidth
            visible: neighbors.content.children.length > 0
        }

        ScrollList {
            id: neighbors

            y: parent.height - root.neighborsHeight + Theme.gap
            width: parent.width
            height: 3 * Theme.touchSize - Theme.panelLip
            viewportName: ""
            contentName: "Neighboors"
            spacing: Theme.panelLip
            bottomPadding: 0
            enabled: neighbors.content.children.length > 0
        }
    }
}

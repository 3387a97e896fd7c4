pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Onboarding

Item {
    id: root

    objectName: "GameHelperItems"
    anchors.fill: parent

    // Darkens and blocks everything but its pointer, once that lies on its control.
    component Hint: Item {
        id: hint

        required property string page
        required property string key
        property bool placed: pointer.visible
        property alias pointerVisible: pointer.visible
        readonly property real pointerHeight: pointer.height
        property alias pointerData: pointer.data

        anchors.fill: parent
        visible: false

        Item {
            anchors.fill: parent
            visible: helper.shownPage === hint.page

            InputBlocker {
                anchors.fill: parent
                visible: hint.placed
            }

            Button {
                id: pointer

                objectName: "SpinHelper"
                visible: false
                enabled: hint.placed

                Spotlight {
                    anchors.fill: parent
                    visible: hint.placed
                    darkens: true
                    pressed: pointer.pressed
                }

                PointingGlove {
                    x: 0.72 * pointer.width
                    y: 0.4 * pointer.height
                    visible: hint.placed
                }
            }

            CoachBubble {
                y: pointer.y > root.height / 2 ? pointer.y - height - Theme.iconSize
                                               : pointer.y + pointer.height + Theme.largeIconSize
                visible: hint.placed
                text: Terms.t(hint.key)
            }
        }
    }

    // A pointer is placed by its pivot, which lies `distance` above the middle of its target.
    function pivotAt(distance: real, height: real): point {
        return Qt.point(0.5, 0.5 + distance / Math.max(1, height));
    }

    GameHelperItems { id: helper }

    Hint {
        id: match

        objectName: "step1Match"
        page: "MatchesSubScreen"
        key: "game.onboarding.match"
        pointerData: RectTransform { pivot: root.pivotAt(500, match.pointerHeight) }
    }

    Hint {
        id: floor

        objectName: "step2Inning"
        page: "MatchSubScreen"
        key: "game.onboarding.floor"
        pointerData: RectTransform { pivot: root.pivotAt(-200, floor.pointerHeight) }
    }

    Hint {
        objectName: "step3Spin"
        page: "InningSubScreen"
        key: "game.onboarding.spin"
        placed: cover.covering
        pointerVisible: true
        pointerData: ObjectCover { id: cover; targetName: "AttackButton" }
    }
}

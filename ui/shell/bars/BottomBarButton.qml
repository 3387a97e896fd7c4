import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

TapArea {
    id: root

    required property ScreenSlot screen
    required property string titleKey
    required property Item highlight
    property bool selectedAtFirst: false
    property alias iconSource: icon.source
    readonly property Item picture: icon
    property real lift: button.selected ? 1 : 0

    height: Theme.bottomBarHeight

    Behavior on lift {
        NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
    }

    BarButton {
        id: button

        boundScreen: root.screen
        christmasHighlight: root.highlight
        selected: root.selectedAtFirst
    }

    Plate {
        x: Theme.rimWidth
        y: (1 - root.lift) * Theme.largeGap
        width: root.width - 2 * x
        height: root.height - Theme.panelLip - y
        lip: Theme.panelLip
        tone: Theme.own
        opacity: root.lift
    }

    Icon {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: 20 - 12 * root.lift
        size: 108
        scale: 0.84 + 0.16 * root.lift
    }

    Headline {
        objectName: "Text"
        x: Theme.panelLip
        y: 120 - 4 * root.lift
        width: root.width - 2 * x
        height: Theme.largeGap
        fontSize: Theme.captionSize
        color: button.selected ? Theme.text : Theme.muted
        outlineColor: button.selected ? Theme.ink : Theme.clear
        text: Terms.t(root.titleKey)
    }
}

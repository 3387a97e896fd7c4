import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Takes every press on the floor screen, and pops its content up above the spin's cards.
InputBlocker {
    id: root

    // How far down the content may reach.
    required property real stageBottom
    default property alias content: stage.data
    // The minigame's component, which must stand on this object.
    property alias components: root.data
    // Once the content has faded in.
    readonly property bool entered: stage.opacity === 1

    visible: false
    anchors.fill: parent
    onVisibleChanged: if (root.visible) entering.restart()

    Item {
        id: stage

        x: (root.width - width) / 2
        y: (root.stageBottom - height) * 0.6 - Theme.gap
        width: 1032
        height: 960
    }

    ParallelAnimation {
        id: entering

        NumberAnimation { target: stage; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
        NumberAnimation { target: stage; property: "scale"; from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell

Item {
    id: root

    readonly property real widestText: 1600

    // Made without a width, so that a text about as wide as the banner is in view the whole time it crosses; the
    // banner fits the width to the text afterwards.
    height: root.parent?.height ?? 0

    RectTransform {}
    TextMove {}

    // The strip's width is an estimate, so the text may overhang it.
    Headline {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.widestText)
        fontSize: Theme.titleSize
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

ScrollView {
    id: root

    property bool horizontal: false
    property alias interactive: flickable.interactive
    property alias viewportName: flickable.objectName

    viewport: flickable

    Flickable {
        id: flickable

        objectName: "Viewport"
        anchors.fill: parent
        clip: true
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        maximumFlickVelocity: 7000
        flickDeceleration: 3500
    }

    ScrollMark {
        view: flickable
    }
}

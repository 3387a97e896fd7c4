import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// The golden ticket, with the edition's ball.
Picture {
    id: root

    height: root.width * 0.7
    source: Qt.resolvedUrl("../art/pass-" + Theme.edition + ".svg")
}

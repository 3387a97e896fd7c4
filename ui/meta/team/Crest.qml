import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Shell

// A team's flag or logo between laurels.
Item {
    id: root

    height: 280

    Picture {
        anchors.centerIn: parent
        width: 2 * root.height
        height: root.height
        source: "laurels.svg"
    }

    FlagView {
        anchors.centerIn: parent
        size: root.height * 0.78
    }
}

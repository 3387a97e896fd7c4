import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

Column {
    id: root

    property alias side: side.text

    width: 280
    spacing: Theme.smallGap

    FlagView {
        objectName: "Flag"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 160
        height: 160
    }

    Title {
        objectName: "Team"
        width: root.width
        height: 56
        fontSize: Theme.bodySize
        horizontalAlignment: Qt.AlignHCenter
    }

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 56
        radius: height / 2
        lip: 5
        tone: Theme.paper

        Body {
            id: side

            objectName: "SubText"
            x: Theme.smallGap
            width: parent.width - 2 * x
            height: 51
            fontSize: Theme.captionSize
            weight: Font.Bold
            horizontalAlignment: Qt.AlignHCenter
            uppercase: true
        }
    }
}

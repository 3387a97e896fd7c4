import QtQuick
import Pitchhaven.Tutorial

// What waits for a step's tap. Its look is made only when its turn comes.
Item {
    id: root

    required property int step
    // What the coach says; without it, only the glove shows.
    property string key
    // The card symbol that he speaks of.
    property string symbol
    // The name of the object that he points out.
    property string subject
    property bool overCards: false

    objectName: "Step" + root.step
    anchors.fill: parent
    visible: false
    onVisibleChanged: {
        if (root.visible && !look.item)
            look.setSource("StepCoach.qml", { key: root.key, symbol: root.symbol, subject: root.subject, overCards: root.overCards });
    }

    FakeSpin {}

    Loader {
        id: look

        anchors.fill: parent
    }
}

import QtQuick
import Pitchhaven.Kit

// A deed and its price. It looks spent when the team cannot pay, but still answers: the server decides.
GameButton {
    id: root

    property alias caption: caption.text
    property bool tooExpensive: false
    property Tone affordableTone: Theme.confirm

    width: 290
    height: Theme.touchSize + Theme.panelLip
    tone: root.tooExpensive ? Theme.disabled : root.affordableTone
    labelName: "Cost"
    label.color: root.tooExpensive ? Theme.negative : Theme.text
    fontSize: Theme.titleSize
    iconSize: Theme.smallIconSize
    contentOffset: 22

    Headline { id: caption; x: Theme.gap; y: 6; width: root.width - 2 * x; height: 46; fontSize: Theme.captionSize }
}

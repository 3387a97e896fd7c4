import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Team

TapArea {
    id: root

    readonly property bool mine: bubble.background === ChatBubble.BlueM
    readonly property bool light: bubble.background === ChatBubble.LightM
    readonly property bool notice: root.light || bubble.background === ChatBubble.OrangeM
    readonly property Tone tone: root.light ? Theme.paper : root.notice ? Theme.goldPanel : root.mine ? Theme.ownPanel : Theme.popup
    readonly property real inset: 28
    readonly property real room: (root.parent?.width ?? 0) - root.width

    objectName: "ChatBubble"
    x: root.notice ? root.room / 2 : root.mine ? root.room - Theme.gap : Theme.gap
    width: 840
    height: body.y + body.height + root.inset

    ChatBubble { id: bubble }
    LongPressEventTrigger {}

    // The tail, on the speaker's side.
    Rectangle {
        x: (root.mine ? root.width : 0) - width / 2
        y: 40
        width: 28
        height: width
        rotation: 45
        color: root.tone.top
        visible: !root.notice
    }

    Panel { anchors.fill: parent; radius: root.inset; lip: 6; rimWidth: 0; tone: root.tone }

    Body {
        id: sender

        objectName: "ChatMessageSenderName"
        x: root.inset
        y: Theme.smallGap
        width: Math.min(implicitWidth, 380)
        height: 52
        fontSize: Theme.captionSize
        weight: Font.Bold
        color: root.light ? Theme.own.lip : root.notice ? Theme.ink : Theme.gold
    }

    Icon { objectName: "CaptainIndicator"; x: sender.width + 63 - width / 2; y: 14; size: 48; name: "captain" }

    Caption {
        objectName: "ChatMessageTime"
        x: root.width - width - root.inset
        y: sender.y
        width: 330
        height: sender.height
        horizontalAlignment: Qt.AlignRight
        color: Theme.faded(root.notice ? Theme.ink : Theme.text, 0.65)
    }

    Body {
        id: body

        objectName: "ChatMessageBody"
        x: root.inset
        y: 66
        width: root.width - 2 * x
        wrap: true
        color: root.light ? Theme.ink : Theme.text
    }

    RoundedRectangle {
        objectName: "UnreadIndicator"
        x: root.width - width + Theme.panelLip
        y: -Theme.panelLip
        width: 34
        height: width
        radius: width / 2
        color: Theme.danger.bottom
        border.color: Theme.text
        border.width: Theme.rimWidth
    }
}

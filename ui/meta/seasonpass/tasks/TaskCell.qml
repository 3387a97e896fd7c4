import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Panel {
    id: root

    property string taskId
    property bool seasonal: false
    property bool repeatsProgress: false
    readonly property var cards: ({
        "Shoot_Shoot_Shoot": Theme.shootSymbol,
        "Power_Power_Power": Theme.powerSymbol,
        "Cone_Cone_Cone": "cone",
        "Bag_Bag_Bag": "bag",
        "Glove_Glove_Glove": "glove",
        "TAL_SE_NA": "jackpot-middle"
    })
    readonly property var icons: ({ "spend_energy": "energy", "send_gift": "gift", "login_days": "calendar" })

    objectName: "Task"
    width: root.seasonal ? 500 : 328
    height: parent?.height ?? 0
    tone: done.visible ? Theme.confirmPanel : root.seasonal ? Theme.premiumPanel : Theme.ownPanel

    Headline {
        id: reward

        objectName: "Reward"
        x: Theme.gap
        y: Theme.smallGap
        width: root.width - 2 * x
        fontSize: root.seasonal ? Theme.headlineSize : Theme.titleSize
        color: Theme.gold
    }

    Image {
        anchors.centerIn: picture
        width: picture.height * 1.6
        height: width
        opacity: 0.45
        source: Theme.art("glow")
    }

    Picture {
        id: picture

        anchors.top: reward.bottom
        anchors.bottom: title.top
        width: root.width
        source: root.cards[root.taskId] ? `qrc:/qml/Pitchhaven/Spin/art/${root.cards[root.taskId]}.svg`
              : root.taskId === "spin" ? Theme.art("ball") : Theme.icon(root.icons[root.taskId] ?? "target")
    }

    Title {
        id: title

        objectName: "Title"
        x: Theme.smallGap
        y: bar.y - height - 4
        width: root.width - 2 * x
        height: root.seasonal ? 120 : 88
        fontSize: root.seasonal ? Theme.titleSize : Theme.bodySize - 2
        horizontalAlignment: Qt.AlignHCenter
        wrap: true
    }

    GameProgressBar {
        id: bar

        objectName: "ProgressBar"
        x: Theme.gap
        y: root.height - height - Theme.margin
        width: root.width - 2 * x
        height: root.seasonal ? 68 : 56
    }

    Item {
        id: done

        objectName: "Claimed"
        anchors.fill: bar

        Well { anchors.fill: parent; color: Theme.deepWell }
        Icon { x: -8; y: -10; size: done.height + 16; name: "check-green" }

        Tag {
            objectName: "ClaimedProgressBar"
            x: done.width - width
            y: picture.y + picture.height - height - done.y
            tone: Theme.confirm
            visible: root.repeatsProgress
        }
    }

    Title {
        objectName: "Finished"
        anchors.fill: bar
        anchors.leftMargin: bar.height
        anchors.rightMargin: Theme.smallGap
        fontSize: Theme.captionSize
        color: Theme.positive
        horizontalAlignment: Qt.AlignHCenter
    }
}

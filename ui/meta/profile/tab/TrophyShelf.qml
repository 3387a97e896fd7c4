pragma ComponentBehavior: Bound
import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Profile

// The trophies of one colour, after their total.
Panel {
    id: root

    required property int slotType
    // "Gold", "Silver" or "Bronze".
    required property string metal
    readonly property color tint: root.metal === "Bronze" ? Theme.bronze : Theme.text
    readonly property real totalWidth: 176

    height: 256

    component Cup: Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        greyed: root.metal !== "Gold"
        color: root.tint
    }

    component Slot: Item {
        id: slot

        required property int trophyType
        required property string cup

        objectName: root.metal + "-" + slot.cup
        width: (root.width - root.totalWidth - Theme.smallGap) / 4
        height: root.height

        TrophySlot {
            slotType: root.slotType
            trophyType: slot.trophyType
        }

        Icon {
            objectName: "EmptySlot"
            anchors.fill: trophy
            name: trophy.name
            color: Theme.ink
            opacity: 0.45
        }

        Cup {
            id: trophy

            objectName: "Trophy"
            y: Theme.gap
            size: 156
            name: "trophy-" + slot.cup
            // This cup is drawn in silver.
            color: root.metal === "Gold" && slot.cup === "league-cup" ? Theme.gold : root.tint
            visible: false
        }

        Badge {
            objectName: "TrophyCount"
            x: slot.width - width - Theme.panelLip
            y: Theme.gap - Theme.panelLip
            tone: Theme.own
            visible: false
        }

        Caption {
            objectName: "TrophyName"
            x: Theme.rimWidth
            y: 196
            width: slot.width - 2 * x
            height: 44
            horizontalAlignment: Qt.AlignHCenter
            color: trophy.visible ? Theme.text : Theme.muted

            LocalizedText { role: LocalizedText.Passive }
        }
    }

    Well {
        x: Theme.smallGap
        y: Theme.smallGap
        width: root.totalWidth - Theme.gap
        height: root.height - root.lip - 2 * y
        radius: Theme.radius - Theme.smallGap

        Cup {
            y: Theme.gap
            name: "trophy"
        }

        Headline {
            objectName: "Total" + root.metal + "Trophies"
            y: 124
            width: parent.width
            height: Theme.iconSize
            minimumScale: 0.3
        }
    }

    RoundedRectangle {
        x: root.totalWidth
        y: 174
        width: root.width - x - Theme.gap
        height: Theme.lip + Theme.rimWidth
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.neutral.top }
            GradientStop { position: 1; color: Theme.neutral.lip }
        }
    }

    Row {
        x: root.totalWidth

        Slot { cup: "league"; trophyType: TrophyType.League }
        Slot { cup: "league-cup"; trophyType: TrophyType.LeagueCup }
        Slot { cup: "world-cup"; trophyType: TrophyType.WorldCup }
        Slot { cup: "super-cup"; trophyType: TrophyType.SuperCup }
    }
}

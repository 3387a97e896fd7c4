import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell
import Pitchhaven.Profile

RoundedRectangle {
    id: root

    readonly property real textX: 196
    readonly property real textWidth: claim.x - root.textX - Theme.gap

    objectName: "GiftTab"
    width: root.parent?.width ?? 0
    height: 196
    radius: Theme.radius
    border.color: Theme.premium.bottom
    border.width: Theme.rimWidth

    GiftTabScript { specialIcon: Theme.icon("ticket") }

    Plate {
        x: Theme.gap
        y: Theme.gap
        width: root.height - 2 * Theme.gap
        height: width
        tone: Theme.premium
        lip: Theme.panelLip

        Icon {
            objectName: "GiftImage"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -Theme.panelLip / 2
            name: "gift"
            size: 112
        }

        Badge { objectName: "Notification"; text: "!" }
    }

    TapArea {
        objectName: "Name"
        x: root.textX
        y: subtitle.visible ? 20 : 42
        width: root.textWidth
        height: 60
        hitMargin: Theme.gap

        PlayerProfileButton {}
        Title { objectName: "Text"; anchors.fill: parent; color: Theme.gold }
    }

    Body {
        id: subtitle

        objectName: "subtitle"
        x: root.textX
        y: 76
        width: root.textWidth

        LocalizedText { key: "game.homeScreen.giftsSubScreen.giftTab.subtitle" }
    }

    Icon {
        id: timeIcon

        objectName: "TimeIcon"
        x: root.textX
        y: subtitle.visible ? 132 : 110
        name: "clock"
        size: 42
    }

    Caption {
        objectName: "Time"
        x: timeIcon.x + timeIcon.width + Theme.smallGap
        width: root.textX + root.textWidth - x
        anchors.verticalCenter: timeIcon.verticalCenter
    }

    GameButton {
        id: claim

        objectName: "Button"
        x: root.width - width - Theme.gap
        width: 272
        height: 144
        anchors.verticalCenter: parent.verticalCenter
        tone: Theme.confirm
        contentOffset: 20

        Headline {
            x: Theme.gap
            y: Theme.smallGap
            width: parent.width - 2 * x
            fontSize: Theme.captionSize
            uppercase: true

            LocalizedText { key: "misc.claim" }
        }
    }
}

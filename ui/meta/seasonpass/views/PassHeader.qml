import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.SeasonPass

Item {
    id: root

    property alias notifIcon: header.notifIcon

    objectName: "Header"
    height: 232

    HeaderRemote { id: header }

    Panel {
        objectName: "Ticket"
        anchors.fill: parent
        tone: Theme.premiumPanel

        Image { x: 20; y: -38; width: 300; height: 300; opacity: 0.5; source: Theme.art("glow") }
        PassArt { x: 16; y: 2; width: 312 }

        Column {
            x: 344
            y: 26
            width: 350
            spacing: Theme.smallGap

            Item {
                width: parent.width
                height: 84

                // One line high: a long name shrinks to one line, and then ends in an ellipsis, rather than taking
                // a second line that crowds the counter.
                Body {
                    objectName: "EndsIn"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: Math.ceil(fontSize * lineHeight)
                    text: Terms.t("game.seasonPassScreen.ticket.endsIn")
                    wrap: true
                }
            }

            CounterPill { objectName: "Timer"; width: parent.width - Theme.gap; icon: "clock"; labelName: "Counter" }
        }

        GameButton {
            id: buy

            objectName: "Buy"
            x: 856 - width / 2
            y: 46
            width: 240
            labelData: LocalizedText { key: "game.seasonPassScreen.ticket.buy" }
        }

        Column {
            x: 716
            y: 26
            width: 280
            visible: !buy.visible

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "crown"; size: 116 }
            Headline {
                objectName: "Owned"
                width: parent.width
                text: Terms.t("game.seasonPassScreen.ticket.owned")
                fontSize: Theme.titleSize
                color: Theme.gold
            }
        }
    }
}

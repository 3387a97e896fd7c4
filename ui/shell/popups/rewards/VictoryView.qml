import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shop

CelebrationPopup {
    objectName: "VictoryPopup"
    components: VictoryPopup { id: popup }
    emblemSource: popup.victory ? Theme.icon("trophy") : Qt.resolvedUrl("defeat.svg")
    // A doubled defeat is still a defeat.
    festive: popup.victory
    tone: popup.victory ? Theme.popup : Theme.panel

    CelebrationTitle {
        objectName: "Won"
        fontSize: Theme.displaySize
        color: popup.victory ? Theme.gold : Theme.negative
    }

    Item {
        width: parent.width
        height: home.height

        VictoryTeam { id: home; objectName: "Home"; side: Terms.t("misc.popups.victory.home") }
        VictoryTeam { objectName: "Away"; anchors.right: parent.right; side: Terms.t("misc.popups.victory.away") }

        Headline {
            objectName: "Score"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            height: 170
            fontSize: 140
            minimumScale: 0.4

            Halo { width: 420; color: Theme.faded(popup.victory ? Theme.gold : Theme.negative, 0.5) }
        }
    }

    RewardStrip {
        height: 156

        Caption {
            x: Theme.margin
            y: bonus.visible ? Theme.gap : (parent.height - height) / 2
            width: 400
            fontSize: Theme.bodySize
            text: Terms.t("misc.popups.victory.bricks")
        }

        Body {
            id: bonus

            objectName: "BricksBonus"
            x: Theme.margin
            y: 84
            width: 400
            fontSize: Theme.captionSize
            color: Theme.positive
        }

        Headline {
            objectName: "Bricks"
            anchors.right: bricks.left
            anchors.rightMargin: Theme.smallGap
            width: 220
            height: parent.height
            horizontalAlignment: Qt.AlignRight
        }

        Icon {
            id: bricks

            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            name: "bricks"
            size: 108
        }
    }

    RewardStrip {
        height: 210

        Caption {
            y: Theme.gap
            width: parent.width
            fontSize: Theme.bodySize
            horizontalAlignment: Qt.AlignHCenter
            text: Terms.t(popup.doubled ? "misc.popups.victory.doubled" : "misc.popups.generic.yourReward")
        }

        Headline { objectName: "Energy"; x: Theme.margin; y: 72; width: 370; height: 120; fontSize: 88 }
        Headline { objectName: "Gems"; x: parent.width / 2; y: 72; width: 370; height: 120; fontSize: 88 }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        GameButton {
            objectName: "ClaimButton"
            width: popup.doubled ? 500 : 360
            height: 148
            tone: popup.doubled ? Theme.own : Theme.confirm
            label.uppercase: true
            text: Terms.t("misc.claim")
        }

        GameButton {
            objectName: "DoubleButton"
            width: 424
            height: 148
            icon: "video"
            iconName: "Image"
            label.uppercase: true
            labelData: LocalizedText { key: "misc.popups.victory.double" }

            NoAdAnim { sprCircle: Theme.icon("spinner") }
        }
    }
}

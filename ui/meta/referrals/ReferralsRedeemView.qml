import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Referrals

FramedPopup {
    objectName: "ReferralsRedeemPopup"
    title: Terms.t("misc.popups.referralsReward.heading")
    components: ReferralsRewardClaimPoupup {}

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.largeGap

        Picture { width: 320; height: 256; source: "art/friends.svg" }
        Headline {
            objectName: "Gems"
            width: Math.min(implicitWidth, 440)
            height: 256
            fontSize: Theme.displaySize
            color: Theme.gold
        }
    }

    PopupText { text: Terms.t("game.referralsScreen.redeem.note") }

    Row {
        id: entry

        width: parent.width
        spacing: Theme.gap

        GameField {
            objectName: "InputField"
            width: entry.width - paste.width - entry.spacing
            height: paste.height
            characterLimit: 64
            placeholder: Terms.t("game.referralsScreen.redeem.placeholder")
        }
        GameButton {
            id: paste

            objectName: "Paste"
            width: 250
            height: Theme.touchSize
            tone: Theme.own
            fontSize: Theme.titleSize
            text: Terms.t("game.referralsScreen.redeem.paste")
        }
    }

    PopupText {
        objectName: "WrongCode"
        fontSize: Theme.bodySize
        color: Theme.negative
        text: Terms.t("game.referralsScreen.redeem.wrongCode")
    }

    PopupButton { objectName: "CollectButton"; text: Terms.t("game.referralsScreen.redeem.button") }
}

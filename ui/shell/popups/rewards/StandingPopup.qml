import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups
import Pitchhaven.Shell

// The team's standing at the end of a competition, and its reward.
CelebrationPopup {
    id: root

    property alias title: title.text

    emblemSize: 380

    CelebrationTitle { id: title }

    FlagView {
        objectName: "Flag"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Theme.largeIconSize
        height: Theme.largeIconSize
    }

    Headline {
        objectName: "Team"
        width: parent.width
        visible: text !== ""
        fontSize: Theme.buttonSize
    }

    PopupText { objectName: "Place"; height: 120; color: Theme.gold }

    RewardStrip {
        Headline {
            objectName: "Rewards"
            anchors.fill: parent
            anchors.margins: Theme.gap
            fontSize: 96
        }
    }

    PopupButton { objectName: "Claim"; text: Terms.t("misc.claim") }
}

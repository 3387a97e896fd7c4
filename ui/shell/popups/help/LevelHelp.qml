import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Popups

HelpBubble {
    objectName: "LevelHelperPopup"
    pointsAt: 140

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Icon { id: star; name: "star"; size: 140 }
        Headline { objectName: "Level"; width: Math.min(implicitWidth, 560); height: star.height; color: Theme.gold }
    }

    RewardStrip {
        height: Theme.rowHeight

        Headline {
            objectName: "XP"
            anchors.fill: parent
            anchors.margins: Theme.gap
            fontSize: Theme.buttonSize
            minimumScale: 0.4
        }
    }

    PopupText { text: Terms.t("misc.popups.lvlHelp.text"); fontSize: Theme.bodySize }
}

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
            id: experience

            objectName: "XP"
            anchors.fill: parent
            anchors.margins: Theme.gap
            fontSize: Theme.buttonSize
            minimumScale: 0.4
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.smallGap
        layoutDirection: Terms.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight

        Title { color: Theme.gold; text: Terms.t("misc.popups.lvlHelp.next") }

        Title {
            objectName: "NextLevel"
            width: Math.min(implicitWidth, 420)

            CopiedText { sourceText: experience; split: true; splitBy: "/"; splitIndex: 1 }
        }
    }

    PopupText { text: Terms.t("misc.popups.lvlHelp.text"); fontSize: Theme.bodySize }
}

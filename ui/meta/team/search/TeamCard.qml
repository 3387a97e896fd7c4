import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell
import Pitchhaven.Team

TapArea {
    id: root

    property alias alreadyInPopup: card.alreadyInPopup
    readonly property bool rendered: join.interactable
    readonly property real textX: flag.x + flag.width + Theme.gap
    readonly property real columnWidth: root.alreadyInPopup ? 230 : 330

    objectName: "TeamCard"
    width: root.parent?.width ?? 0
    height: 256

    component Fact: StatLabel {
        height: 46
        fontSize: Theme.captionSize
    }

    JoinableTeam {
        id: card

        extraTexture: rosette
        panelColor: Theme.neutral.bottom
    }

    Panel {
        anchors.fill: parent
        rimColor: rosette.visible ? Theme.gold : Theme.rim
        rimWidth: rosette.visible ? 5 : Theme.rimWidth
        tone: Tone {
            top: Qt.tint(card.panelColor, Theme.faded(Theme.ownPanel.top, 0.3))
            bottom: Qt.tint(card.panelColor, Theme.well)
            lip: Theme.panel.lip
        }
    }

    FlagView {
        id: flag

        x: Theme.gap
        y: (root.height - Theme.panelLip - height) / 2
        size: root.alreadyInPopup ? 120 : 168
    }

    Icon {
        id: rosette

        objectName: "ExtraTexture"
        x: Theme.smallGap
        y: Theme.smallGap
        source: Qt.resolvedUrl("rosette.svg")
        visible: !root.alreadyInPopup
    }

    Title { objectName: "JoinableTeamName"; x: root.textX; y: 14; width: root.width - x - Theme.gap; height: 68 }

    StatLabel { objectName: "JoinableTeamLevels"; x: root.textX + 60; y: 96; width: 100; height: 52; icon: "star" }
    StatLabel { objectName: "StadiumLevel"; x: root.textX + 60; y: 164; width: 100; height: 52; icon: "stadium" }

    Item {
        x: join.x - Theme.smallGap - root.columnWidth
        y: 84

        Fact { objectName: "JoinableTeamPlayers"; width: root.columnWidth; icon: "jersey" }
        Fact { objectName: "JoinableTeamLeagueInfo"; y: 50; width: root.columnWidth; icon: "trophy" }
        Fact { objectName: "JoinableTeamLeaguePosition"; y: 100; width: root.columnWidth; icon: "position" }
    }

    GameButton {
        id: join

        objectName: "JoinTeamButton"
        x: root.width - width - Theme.gap
        y: 98
        width: root.alreadyInPopup ? 189 : 210
        height: Theme.touchSize
        padding: Theme.smallGap
        tone: Theme.confirm
        text: Terms.t("game.selectTeam.join")
    }
}

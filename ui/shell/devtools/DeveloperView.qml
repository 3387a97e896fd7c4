import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

Item {
    id: root

    anchors.fill: parent
    anchors.topMargin: Theme.gap
    anchors.leftMargin: Theme.margin
    anchors.rightMargin: Theme.margin

    component Tool: GameButton {
        property int columns: 2

        width: (parent.width - (columns - 1) * Theme.gap) / columns
        fontSize: Theme.bodySize
        tone: Theme.own
    }

    component Tools: Flow {
        width: parent.width
        spacing: Theme.gap
    }

    DeveloperScreen {}
    SelfDestroyIfProd {}

    ScrollList {
        objectName: "Scroll View"
        anchors.fill: parent
        spacing: Theme.gap
        contentData: [
            Title { objectName: "DebugTeamName"; width: root.width; horizontalAlignment: Qt.AlignHCenter },
            NicknameForm { width: root.width },
            SectionHeader { text: "Energy" },
            Tools {
                Tool { objectName: "Energy85"; columns: 4; tone: Theme.primary; icon: "energy"; text: "85" }
                Tool { objectName: "Energy300"; columns: 4; tone: Theme.primary; icon: "energy"; text: "300" }
                Tool { objectName: "Energy1000"; columns: 4; tone: Theme.primary; icon: "energy"; text: "1000" }
                Tool { objectName: "Energy7500"; columns: 4; tone: Theme.primary; icon: "energy"; text: "7500" }
            },
            SectionHeader { text: "Inspect" },
            Tools {
                Tool { objectName: "SpinShow"; icon: "eye"; text: "Spin history" }
                Tool { objectName: "SpinClear"; icon: "trash"; text: "Clear history" }
                Tool { objectName: "ShowPopupButton"; icon: "info"; text: "One popup" }
                Tool { objectName: "ShowPopupsButton"; icon: "info"; text: "Three popups" }
                Tool { objectName: "DebugPool"; columns: 1; icon: "search"; text: "Spin pool" }
            },
            SectionHeader { text: "Reset" },
            Tools {
                Tool { objectName: "ResetGameButton"; columns: 3; tone: Theme.danger; text: "Restart" }
                Tool { objectName: "ResetProfileButton"; columns: 3; tone: Theme.danger; text: "Profile" }
                Tool { objectName: "ResetDebugMatches"; columns: 3; tone: Theme.danger; text: "Matches" }
            }
        ]
    }
}

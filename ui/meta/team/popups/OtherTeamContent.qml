import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups
import Pitchhaven.Team

PopupContent {
    objectName: "OtherTeam"

    RewardStrip {
        objectName: "JoinableTeam"

        JoinableTeam {}
        Title { objectName: "JoinableTeamName"; x: Theme.margin; width: 420; height: parent.height }

        GameButton {
            objectName: "JoinButton"
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            tone: Theme.confirm
            icon: "team"
        }
    }

    PopupText {
        objectName: "TeamTable"

        OtherTeamTable {}
    }
}

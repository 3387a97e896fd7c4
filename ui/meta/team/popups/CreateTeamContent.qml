import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Popups

PopupContent {
    objectName: "CreateTeam"

    GameField { objectName: "Name"; width: parent.width }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Stadium

Row {
    property alias confirmName: confirm.objectName
    property alias cancelName: cancel.objectName
    property alias icon: confirm.icon
    property alias tooExpensive: confirm.tooExpensive

    spacing: 28

    PriceButton { id: confirm; caption: Terms.t("game.teamScreen.stadium.confirm") }
    GameButton {
        id: cancel

        width: confirm.width
        height: confirm.height
        tone: Theme.danger
        fontSize: Theme.titleSize
        text: Terms.t("misc.cancel")
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

Item {
    id: root

    objectName: "NoGifts"
    width: root.parent?.width ?? 0
    height: root.width

    EmptyState {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.touchSize
        width: root.width
        icon: "gift"
        text: Terms.t("game.homeScreen.giftsSubScreen.empty")
    }
}

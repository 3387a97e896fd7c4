import QtQuick
import Pitchhaven.Shell
import Pitchhaven.Shop

ScreenFrame {
    objectName: "ShopScreen"

    ScreenPage {
        objectName: "ShopSubScreen"

        ShopView { anchors.fill: parent }
    }
}

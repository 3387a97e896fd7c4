import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    objectName: "ShopScreen"

    ScreenPage {
        objectName: "ShopSubScreen"
    }
}

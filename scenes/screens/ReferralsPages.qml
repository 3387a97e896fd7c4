import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    objectName: "ReferralsScreen"

    ScreenPage {
        objectName: "ReferralsSubScreen"
    }
}

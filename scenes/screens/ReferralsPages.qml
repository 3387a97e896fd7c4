import QtQuick
import Pitchhaven.Referrals
import Pitchhaven.Shell

ScreenFrame {
    objectName: "ReferralsScreen"

    ScreenPage {
        objectName: "ReferralsSubScreen"

        ReferralsView { anchors.fill: parent }
    }
}

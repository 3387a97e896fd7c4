import QtQuick
import Pitchhaven.Shell

ScreenFrame {
    objectName: "DeveloperScreen"

    ScreenPage {
        objectName: "DeveloperSubScreen"
        header: PageHeader { title: "Developer" }

        DeveloperView {}
    }
}

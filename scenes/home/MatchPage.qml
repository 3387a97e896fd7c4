import QtQuick
import Pitchhaven.Shell

ScreenPage {
    id: root

    required property SubScreen inningSubScreen

    objectName: "MatchSubScreen"
    header: PageHeader { titleKey: "misc.default" }
}

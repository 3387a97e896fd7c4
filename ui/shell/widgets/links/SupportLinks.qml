import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

Well {
    id: root

    objectName: "SupportInfo"
    implicitWidth: 800
    implicitHeight: tabs.height + 2 * Theme.smallGap

    component Entry: Item {
        id: entry

        property alias icon: icon.name
        property alias labelName: label.objectName

        width: parent.width
        height: Theme.iconSize

        Icon {
            id: icon

            anchors.verticalCenter: parent.verticalCenter
            size: Theme.smallIconSize + Theme.smallGap
        }

        Body {
            id: label

            x: icon.width + Theme.gap
            width: entry.width - x
            height: entry.height
            wrap: false
            color: Theme.link

            OpenHyperlinks {}
        }
    }

    SupportInfo {}

    Column {
        id: tabs

        objectName: "Tabs"
        x: Theme.margin
        y: Theme.smallGap
        width: root.width - 2 * x

        Entry { icon: "mail"; labelName: "Email" }
        Entry { icon: "community"; labelName: "SocialPage" }
        Entry { icon: "chat"; labelName: "CommunityChat" }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shop

// Marks the way to the shop while a video can be watched there.
Item {
    width: 60
    height: 60

    AdNotification { notificationIcon: icon }

    Icon {
        id: icon

        objectName: "VideoBadge"
        name: "video"
        size: parent.width
        rotation: 12
        visible: false
    }
}

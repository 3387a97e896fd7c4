import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

IconButton {
    id: root

    required property SubScreen page

    objectName: "BackButton"
    icon: "back"

    BoundBackButton { boundSubScreen: root.page }
}

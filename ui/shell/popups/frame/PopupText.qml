import QtQuick
import Pitchhaven.Kit

// A centred paragraph across a popup's column.
Body {
    x: Theme.gap
    width: (parent?.width ?? 0) - 2 * Theme.gap
    fontSize: Theme.titleSize
    horizontalAlignment: Qt.AlignHCenter
    wrap: true
}

import QtQuick
import Pitchhaven.Kit

// The main button, in the middle of a popup's column.
GameButton {
    x: ((parent?.width ?? 0) - width) / 2
    width: 500
    height: 148
    tone: Theme.confirm
    label.uppercase: true
}

import QtQuick
import Pitchhaven.Kit

// The root of a generic popup's content: a column as wide as the frame allows. The frame follows its height.
Column {
    width: Theme.popupWidth - 2 * Theme.margin
    spacing: Theme.margin
}

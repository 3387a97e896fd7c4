import QtQuick
import Pitchhaven.Kit

// The hollow across a popup in which its prize lies.
Well {
    x: Theme.gap
    width: (parent?.width ?? 0) - 2 * Theme.gap
    height: 200
}

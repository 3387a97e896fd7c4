import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A hollow in a panel.
RoundedRectangle {
    radius: Theme.radius
    color: Theme.well
}

import QtQuick
import Pitchhaven.Kit

// A hollow in a panel.
Rectangle {
    radius: Theme.radius
    color: Theme.well
}

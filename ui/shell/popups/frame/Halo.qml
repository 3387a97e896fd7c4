import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A soft light behind whatever it stands in.
Picture {
    anchors.centerIn: parent
    z: -1
    width: parent.height * 1.7
    height: parent.height * 1.7
    source: Theme.art("glow")
    aspect: Picture.Stretch
    color: Theme.faded(Theme.gold, 0.55)
}

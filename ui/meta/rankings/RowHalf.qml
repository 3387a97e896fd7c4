import QtQuick
import Pitchhaven.Engine

// One half of a row's background picture. The left one reaches a little under the right, so that no seam shows.
Picture {
    id: root

    property bool isRight: false

    anchors.fill: parent
    aspect: Picture.Stretch
    fillOrigin: root.isRight ? Picture.FromRight : Picture.FromLeft
    fillAmount: root.isRight ? 0.5 : 0.502
}

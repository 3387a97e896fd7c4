import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Label {
    fontSize: Theme.bodySize
    minimumScale: 0.7
    weight: Font.DemiBold
    color: Theme.text
    outlineColor: Theme.ink
}

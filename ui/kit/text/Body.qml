import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Label {
    fontSize: Theme.bodySize
    weight: Font.DemiBold
    color: Theme.text
    outlineColor: Theme.ink
}

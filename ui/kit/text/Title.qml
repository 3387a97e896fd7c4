import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Label {
    fontSize: Theme.titleSize
    color: Theme.text
    shadow: 3
    outlineColor: Theme.well
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

Body {
    fontSize: Theme.captionSize
    color: Theme.muted
}

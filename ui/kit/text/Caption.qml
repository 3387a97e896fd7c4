import QtQuick
import Pitchhaven.Kit

Body {
    fontSize: Theme.captionSize
    color: Theme.muted
}

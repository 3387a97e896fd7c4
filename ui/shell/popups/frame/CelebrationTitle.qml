import QtQuick
import Pitchhaven.Kit

Headline {
    width: parent?.width ?? 0
    fontSize: 88
    color: Theme.gold
    uppercase: true
}

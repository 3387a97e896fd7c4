import QtQuick
import Pitchhaven.Kit

// A strip of `PageTab`s, for a header.
GameTabBar {
    x: Theme.margin
    width: parent.width - 2 * Theme.margin
}

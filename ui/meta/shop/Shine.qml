import QtQuick
import Pitchhaven.Engine

// Still light behind the goods on a card.
Picture {
    height: width
    source: "art/shine.svg"
}

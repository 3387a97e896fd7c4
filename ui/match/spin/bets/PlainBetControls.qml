import QtQuick
import Pitchhaven.Spin

BetControlsView {
    id: root

    BetControls { giftSubScreen: root.giftSubScreen }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Shop

PackCard {
    id: root

    // The pack's position, from 0.
    required property int pack

    picture: Qt.resolvedUrl(`art/gems-${root.pack + 1}.svg`)
    tone: Theme.premiumPanel

    CanvasGroup {}
    ProductButton { product: root.pack }
}

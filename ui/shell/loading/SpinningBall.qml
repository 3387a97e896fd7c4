import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

Icon {
    source: Theme.art("ball")
    size: Theme.touchSize

    SpriteFade { rotationSpeed: -240 }
}

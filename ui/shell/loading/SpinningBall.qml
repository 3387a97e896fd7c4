import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell

Icon {
    id: root

    source: Theme.art("ball")
    size: Theme.touchSize

    SpriteFade {
        spriteRenderers: [root]
        fadeTime: Theme.normal / 1000
        rotationSpeed: -240
    }
}

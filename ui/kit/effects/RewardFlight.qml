import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Icons that scatter and then fly to the counter named by `target`, all within two seconds.
ParticleEmitter {
    id: root

    // The name of a kit icon.
    property string icon: "energy"

    burst: 3
    rate: 20
    duration: 0.36
    style {
        picture: Theme.icon(root.icon)
        size: 96
        sizeVariation: 14
        endScale: 0.65
        life: 0.95
        lifeVariation: 0.08
        fadeOut: 0
        speed: 900
        speedVariation: 400
        drag: 5
        spin: 50
    }
}

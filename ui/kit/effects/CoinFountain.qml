import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Icons that are tossed up and fall, turning over. Emit(n) tosses n of them.
ParticleEmitter {
    id: root

    // The name of a kit icon.
    property string icon: "coin"

    burst: 15
    style {
        picture: Theme.icon(root.icon)
        size: 80
        sizeVariation: 16
        life: 1.3
        lifeVariation: 0.2
        fadeOut: 0.2
        angleVariation: 24
        speed: 1300
        speedVariation: 350
        gravity: 2400
        spin: 120
        tumble: 500
    }
}

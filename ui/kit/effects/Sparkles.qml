import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Glints that come and go over this rectangle for as long as it is shown.
ParticleEmitter {
    playOnShow: true
    loop: true
    rate: 5
    style {
        picture: Theme.art("spark")
        size: 56
        sizeVariation: 22
        endScale: 0.4
        life: 1
        lifeVariation: 0.3
        fadeIn: 0.3
        fadeOut: 0.5
        speed: 24
        angleVariation: 40
        spin: 90
    }
}

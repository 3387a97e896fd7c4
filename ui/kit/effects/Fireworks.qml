import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Shells that burst anywhere in this rectangle. Emit(n) sets off n of them.
ParticleEmitter {
    burst: 1
    rate: 3
    duration: 2
    style {
        picture: Theme.art("streak")
        tints: [Theme.primary.top, Theme.own.top, Theme.danger.top, Theme.premium.top]
        fragments: 44
        pointsAhead: true
        size: 120
        sizeVariation: 22
        endScale: 0.45
        life: 1.2
        lifeVariation: 0.25
        fadeIn: 0.1
        fadeOut: 0.4
        speed: 760
        speedVariation: 260
        gravity: 320
        drag: 3.6
    }
}

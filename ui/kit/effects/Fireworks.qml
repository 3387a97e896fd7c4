import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Shells that burst anywhere in this rectangle. Emit(n) sets off n of them.
ParticleEmitter {
    burst: 1
    rate: 3
    duration: 2
    style {
        picture: "qrc:/assets/art/common/spark.svg"
        tints: [Theme.primary.top, Theme.own.top, Theme.danger.top, Theme.premium.top]
        fragments: 40
        size: 68
        sizeVariation: 22
        endScale: 0.3
        life: 1.2
        lifeVariation: 0.25
        fadeIn: 0
        fadeOut: 0.4
        speed: 680
        speedVariation: 300
        gravity: 320
        drag: 3.6
        spin: 200
    }
}

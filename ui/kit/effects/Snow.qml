import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Flakes that drift down from this strip, about 900 units far, for as long as it is shown.
ParticleEmitter {
    playOnShow: true
    loop: true
    rate: 14
    style {
        picture: Theme.art("snowflake")
        size: 38
        sizeVariation: 20
        life: 4.5
        lifeVariation: 0.5
        fadeIn: 0.08
        angle: 90
        angleVariation: 12
        speed: 200
        speedVariation: 70
        sway: 30
        spin: 70
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// Paper that flutters down from this strip: lay it along the top of what it celebrates.
ParticleEmitter {
    burst: 40
    rate: 45
    duration: 1.6
    style {
        picture: Theme.art("confetti")
        tints: [Theme.primary.top, Theme.confirm.top, Theme.own.top, Theme.danger.top, Theme.premium.top, Theme.text]
        size: 40
        sizeVariation: 12
        life: 3.2
        lifeVariation: 0.6
        fadeIn: 0.02
        fadeOut: 0.2
        angle: 90
        angleVariation: 60
        speed: 700
        speedVariation: 600
        gravity: 800
        drag: 1.8
        sway: 45
        spin: 260
        tumble: 600
    }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit

// A flash, a shock ring and a spray of stars around a point.
ParticleEmitter {
    id: root

    property color tint: Theme.primary.top
    property real reach: 200

    burst: 16
    style {
        picture: Theme.art("star")
        tints: [root.tint, root.tint, Theme.text]
        size: root.reach * 0.24
        sizeVariation: root.reach * 0.1
        endScale: 0.3
        life: 0.7
        lifeVariation: 0.15
        speed: root.reach * 4
        speedVariation: root.reach * 1.6
        drag: 5
        spin: 300
    }

    onEmitted: {
        flash.Play();
        ring.Play();
    }

    ParticleEmitter {
        id: flash

        anchors.centerIn: parent
        z: -1
        burst: 1
        style {
            picture: Theme.art("glow")
            tints: [root.tint]
            size: root.reach * 1.8
            life: 0.4
            fadeOut: 0.8
        }
    }

    ParticleEmitter {
        id: ring

        anchors.centerIn: parent
        z: -1
        burst: 1
        style {
            picture: Theme.art("ring")
            tints: [root.tint]
            size: root.reach * 0.4
            endScale: 5
            life: 0.35
            fadeOut: 0.7
        }
    }
}

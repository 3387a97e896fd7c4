import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.flareEmote: true
    controller.flareObjects: [flame]
    idleClip: "Flare_Burn"
    moreClips: NumberAnimation { objectName: "Flare_FadeOut"; target: flame; property: "opacity"; to: 0; duration: Theme.slow }
    beatDuration: Theme.quick
    face.x: 2 * root.beat
    face.y: 2 * root.beat
    trail.rate: 16
    trail.style.picture: Theme.art("dot")
    trail.style.tints: [Theme.primary.bottom, Theme.text]
    trail.style.angle: 135
    trail.style.angleVariation: 20
    onEntered: root.controller.FlareEmote()

    // Takes over from the trail once the rocket has been lit.
    Sparkles {
        id: flame

        x: root.width * 0.2
        y: root.height * 0.8
        z: -1
        width: 1
        height: 1
        visible: false
        rate: 40
        style.picture: Theme.art("dot")
        style.tints: [Theme.primary.top, Theme.primary.bottom, Theme.danger.bottom]
        style.size: 30
        style.sizeVariation: 8
        style.life: 0.4
        style.speed: 130
        style.angle: 135
        style.angleVariation: 14
    }
}

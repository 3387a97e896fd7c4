import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.flareEmote: true
    beatDuration: Theme.quick
    face.x: 2 * root.beat
    face.y: 2 * root.beat
    trail.rate: 16
    trail.style.picture: Theme.art("dot")
    trail.style.tints: [Theme.primary.bottom, Theme.text]
    trail.style.angle: 135
    trail.style.angleVariation: 20
    onEntered: root.controller.FlareEmote()
}

import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.tirnEmote: true
    idleClip: "TirnAnimShake"
    face.y: -14 * Math.abs(root.beat)
    beatDuration: Theme.slow
    trail.rate: 12
    trail.style.picture: Theme.art("confetti")
    trail.style.tints: [Theme.gold, Theme.own.top, Theme.danger.top]
    onEntered: root.controller.PlaySoundTirn()
}

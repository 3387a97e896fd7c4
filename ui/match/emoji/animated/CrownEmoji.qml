import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.cgEmote: true
    idleClip: "CG_Shake"
    beatDuration: Theme.slow
    face.y: -8 * root.beat
    face.rotation: 8 * root.beat
    trail.style.tints: [Theme.gold, Theme.premium.top]
    onEntered: root.controller.PlaySoundTirn()
}

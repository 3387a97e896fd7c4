import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.foamHand: true
    idleClip: "FoamHandShake"
    face.rotation: 14 * root.beat
    trail.style.picture: Theme.art("snowflake")
    trail.style.tints: [Theme.accent.top, Theme.text]
    onEntered: root.controller.PlaySoundTirn()
}

import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.ntEmote: true
    idleClip: "NT_Shake"
    beatDuration: Theme.slow
    face.rotation: 22 * root.beat
    trail.style.tints: [Theme.gold, Theme.text]
    onEntered: root.controller.PlaySoundCard()
}

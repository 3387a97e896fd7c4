import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.cardEmote: true
    idleClip: "cardIdle"
    face.scale: 1 + 0.2 * Math.max(0, root.beat)
    trail.style.picture: Theme.icon("heart")
    trail.style.spin: 0
    onEntered: root.controller.PlaySoundCard()
}

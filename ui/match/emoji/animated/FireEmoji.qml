import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.bgEmote: true
    idleClip: "BG_Shake"
    beatDuration: Theme.normal
    face.transformOrigin: Item.Bottom
    face.rotation: 5 * root.beat
    face.scale: 1.05 + 0.07 * root.beat
    trail.rate: 14
    trail.style.picture: Theme.art("dot")
    trail.style.tints: [Theme.primary.top, Theme.primary.bottom, Theme.danger.bottom]
    onEntered: root.controller.PlaySoundCard()
}

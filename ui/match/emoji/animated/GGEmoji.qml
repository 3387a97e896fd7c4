import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Shell
import Pitchhaven.Emoji

AnimatedEmoji {
    id: root

    controller.ggEmote: true
    idleClip: "GG_Shake"
    trail.style.tints: [Theme.confirm.top, Theme.text]
    onEntered: panel.GGButton()

    EmotePanel {
        id: panel

        emotePrefab: Component { GoodGameShout {} }
        emoteSpawnParticle: Component { Burst { playOnShow: true; reach: Theme.touchSize; tint: Theme.confirm.top } }
    }
}

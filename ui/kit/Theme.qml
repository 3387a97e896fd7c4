pragma Singleton
import QtQuick
import Pitchhaven.Kit

QtObject {
    id: root

    readonly property string edition: KitAssets.edition
    // The names of the edition's own power and shot symbols, among the icons and the card art.
    readonly property string powerSymbol: "power-" + root.edition
    readonly property string shootSymbol: "shoot-" + root.edition

    readonly property Tone primary: Tone { top: "#ffe066"; bottom: "#ffa41b"; lip: "#b85c00" }
    readonly property Tone confirm: Tone { top: "#7ef08a"; bottom: "#22b455"; lip: "#0f6f33" }
    readonly property Tone own: Tone { top: "#5cc2ff"; bottom: "#2378f0"; lip: "#12449c" }
    readonly property Tone danger: Tone { top: "#ff8577"; bottom: "#e63946"; lip: "#8f1626" }
    readonly property Tone opponent: root.danger
    readonly property Tone premium: Tone { top: "#c79bff"; bottom: "#8247e5"; lip: "#4a2194" }
    readonly property Tone neutral: Tone { top: "#5b7fc0"; bottom: "#35559a"; lip: "#1a2f5e" }
    readonly property Tone disabled: Tone { top: "#8b99b5"; bottom: "#5d6b89"; lip: "#363f57" }
    readonly property Tone paper: Tone { top: "#ffffff"; bottom: "#cfe0ff"; lip: "#8aa3d4" }

    // Deeper tones, for surfaces that carry text.
    readonly property Tone panel: Tone { top: "#27477f"; bottom: "#1a3260"; lip: "#0c1b3a" }
    readonly property Tone popup: Tone { top: "#2f5cb0"; bottom: "#1b3468"; lip: "#0c1b3a" }
    readonly property Tone ownPanel: Tone { top: "#2f86e8"; bottom: "#1a54b4"; lip: "#0e2f6e" }
    readonly property Tone confirmPanel: Tone { top: "#2fae62"; bottom: "#176e3e"; lip: "#0b3d22" }
    readonly property Tone dangerPanel: Tone { top: "#d84a55"; bottom: "#962234"; lip: "#54101d" }
    readonly property Tone premiumPanel: Tone { top: "#8a55e8"; bottom: "#4f27a3"; lip: "#2a1260" }
    readonly property Tone goldPanel: Tone { top: "#f0a92b"; bottom: "#c26a0c"; lip: "#733a00" }

    // Each edition's own: grass, clay and ice.
    readonly property Tone accent: Tone {
        top: root.byEdition("#7ef08a", "#ffb877", "#a5f3ff")
        bottom: root.byEdition("#22b455", "#ee6a24", "#22b0dc")
        lip: root.byEdition("#0f6f33", "#93360b", "#0d6188")
    }
    readonly property Tone accentPanel: Tone {
        top: root.byEdition("#2fae62", "#d9772f", "#27a3c9")
        bottom: root.byEdition("#176e3e", "#96411a", "#14618f")
        lip: root.byEdition("#0b3d22", "#52200a", "#0a3552")
    }
    readonly property color skyTop: root.byEdition("#1d5cb8", "#4a3fa6", "#12709f")
    readonly property color skyBottom: root.byEdition("#0c1b3a", "#1a1740", "#08203a")

    readonly property color ink: "#0a1730"
    readonly property color text: "#ffffff"
    readonly property color muted: "#a9bde0"
    readonly property color gold: "#ffe066"
    readonly property color bronze: "#f0a468"
    readonly property color positive: "#7ef08a"
    readonly property color negative: "#ff8577"
    readonly property color link: "#8fd6ff"
    readonly property color bar: "#0f2147"
    readonly property color well: "#800a1730"
    readonly property color deepWell: "#e60a1730"
    readonly property color shade: "#4d0a1730"
    readonly property color dim: "#b3050b1a"
    readonly property color rim: "#2effffff"
    readonly property color sheen: "#14ffffff"
    readonly property color gloss: "#47ffffff"
    // The highlight across the upper half of a plate, shared by all of them.
    readonly property Gradient glossFace: Gradient {
        GradientStop { position: 0; color: root.gloss }
        GradientStop { position: 1; color: root.sheen }
    }
    readonly property color clear: "transparent"

    readonly property int displaySize: 112
    readonly property int headlineSize: 72
    readonly property int buttonSize: 54
    readonly property int titleSize: 46
    readonly property int bodySize: 38
    readonly property int captionSize: 32

    readonly property int smallGap: 12
    readonly property int gap: 24
    readonly property int margin: 32
    readonly property int largeGap: 48
    readonly property int touchSize: 120
    readonly property int buttonHeight: 132
    readonly property int rowHeight: 136
    readonly property int smallIconSize: 56
    readonly property int iconSize: 88
    readonly property int largeIconSize: 180
    readonly property int popupWidth: 920
    readonly property int topBarHeight: 136
    readonly property int bottomBarHeight: 184

    readonly property int smallRadius: 20
    readonly property int radius: 36
    readonly property int largeRadius: 56
    readonly property int lip: 12
    readonly property int panelLip: 8
    readonly property int rimWidth: 3

    // Milliseconds.
    readonly property int instant: 60
    readonly property int quick: 150
    readonly property int normal: 300
    readonly property int slow: 900

    function byEdition(tirn: var, talsena: var, drovaline: var): var {
        return root.edition === "talsena" ? talsena : root.edition === "drovaline" ? drovaline : tirn;
    }

    function icon(name: string): url {
        return KitAssets.icon(name);
    }

    function art(name: string): url {
        return KitAssets.art(name);
    }

    function faded(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha);
    }
}

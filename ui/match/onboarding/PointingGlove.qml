import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Onboarding

// A glove that keeps tapping on this item's position.
Item {
    Picture {
        objectName: "HelperGlove"
        x: -70
        y: -70
        width: 280
        height: 280
        source: "art/glove-1.svg"

        // Every frame stands twice, as the first showing advances two at a time.
        HelperGlove {
            sprites: Array.from("11223344", frame => Qt.resolvedUrl("art/glove-" + frame + ".svg"))
        }
    }
}

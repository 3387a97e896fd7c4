import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization

// A text that code sets in the player's language.
Body {
    LocalizedText { role: LocalizedText.Passive }
}

import QtQuick
import Pitchhaven.Engine
import Pitchhaven.Kit
import Pitchhaven.Pitch

// The edition's ground with the players on it. Play drifts after `separator`, and the view pans after the play.
Item {
    id: root

    required property Item separator
    readonly property real pan: 36
    // A taller screen brings the players closer.
    readonly property real zoom: Math.min(1.1, Math.max(1, root.height / 800))

    clip: true

    // The field is as wide as the view and its pan in every window shape, so that both ends are always in view; a
    // taller ground draws it taller.
    Picture {
        objectName: "Ground"
        width: root.width + 2 * root.pan
        height: root.height
        source: Theme.art("field")
        aspect: Picture.Stretch

        // The fans sit behind their own players.
        RectTransform { id: ground; scaleX: players.switchPlayerColors ? -1 : 1 }
    }

    // Cameras flashing in the stands.
    Sparkles {
        width: root.width
        height: root.height * 0.16
        rate: 3
    }

    Item {
        id: pitch

        readonly property real centre: pitch.width / 2

        objectName: "ProgressPlayerVis"
        width: 620
        height: root.height * 0.62

        RectTransform { anchorMin: Qt.point(0.5, 0.39); anchorMax: Qt.point(0.5, 0.39) }

        PlaygroundPlayersMovement {
            id: players

            progressbarSeparator: root.separator
            movementScale: 0.1
            pitchBackground: ground
            leftSideValue: -root.pan
            rightSideValue: root.pan
            textPrefab: Component { PowerPopout {} }
        }

        // The assisting players, who come and go with the lead, leap at no gain; the owners in front do.
        PitchPlayer { objectName: "BluePlayer3"; cheers: false; home: true; footX: pitch.centre - 300; footY: pitch.height * 0.16; scale: 0.84 * root.zoom }
        PitchPlayer { objectName: "RedPlayer3"; cheers: false; home: false; footX: pitch.centre + 300; footY: pitch.height * 0.16; scale: 0.84 * root.zoom }
        PitchPlayer { objectName: "BluePlayer1"; home: true; footX: pitch.centre - 116; footY: pitch.height * 0.22; scale: root.zoom }
        PitchPlayer { objectName: "RedPlayer1"; home: false; footX: pitch.centre + 116; footY: pitch.height * 0.22; scale: root.zoom }
        PitchPlayer { objectName: "BluePlayer4"; cheers: false; home: true; footX: pitch.centre - 284; footY: pitch.height * 0.72; scale: 0.84 * root.zoom }
        PitchPlayer { objectName: "RedPlayer4"; cheers: false; home: false; footX: pitch.centre + 284; footY: pitch.height * 0.72; scale: 0.84 * root.zoom }
        PitchPlayer { objectName: "BluePlayer2"; home: true; footX: pitch.centre - 116; footY: pitch.height * 0.845; scale: root.zoom }
        PitchPlayer { objectName: "RedPlayer2"; home: false; footX: pitch.centre + 116; footY: pitch.height * 0.845; scale: root.zoom }
    }

    Rectangle {
        width: root.width
        height: Theme.largeGap
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.dim }
            GradientStop { position: 1; color: Theme.faded(Theme.ink, 0) }
        }
    }
}

import QtQuick
import Pitchhaven.Kit
import Pitchhaven.Localization
import Pitchhaven.Shell

// The two sound switches side by side, each a button for either state.
Item {
    id: root

    readonly property real half: (root.width - Theme.gap) / 2

    objectName: "SoundSwitches"
    implicitWidth: 800
    implicitHeight: Theme.buttonHeight

    SoundsToggle {
        id: toggle

        soundOn: soundOn
        soundOff: soundOff
        musicOn: musicOn
        musicOff: musicOff
    }

    GameButton {
        id: soundOn

        objectName: "SoundOn"
        width: root.half
        height: root.height
        tone: Theme.confirm
        icon: "sound"
        fontSize: Theme.titleSize
        text: Terms.t("misc.sounds")
        onClicked: toggle.Off()
    }

    GameButton {
        id: soundOff

        objectName: "SoundOff"
        anchors.fill: soundOn
        tone: Theme.disabled
        icon: "sound-off"
        fontSize: soundOn.fontSize
        text: soundOn.text
        onClicked: toggle.On()
    }

    GameButton {
        id: musicOn

        objectName: "MusicOn"
        x: root.width - root.half
        width: root.half
        height: root.height
        tone: Theme.confirm
        icon: "music"
        fontSize: Theme.titleSize
        text: Terms.t("misc.music")
        onClicked: toggle.OffMusic()
    }

    GameButton {
        id: musicOff

        objectName: "MusicOff"
        anchors.fill: musicOn
        tone: Theme.disabled
        icon: "music-off"
        fontSize: musicOn.fontSize
        text: musicOn.text
        onClicked: toggle.OnMusic()
    }
}

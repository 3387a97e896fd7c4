import QtQuick
import Pitchhaven.App
import Pitchhaven.Localization
import Pitchhaven.Network

// The object that outlives every scene. It stands first in the entry scene, and a later copy destroys itself.
// Components are created in this order: StateManager uses those above it, and those below it use StateManager.
Item {
    id: root
    objectName: "StateManager"

    MainThreadQueue {}
    FrameTaskRunner {}
    AudioManager {}
    LocalizationManager {}
    StateManager {}
    RewardsManager {}
    PushNotifications {}
    PauseManager {}
}

/*
 * Subscribes to its button's click, which plays the menu sound and then asks the popup manager for
 * the settings popup.
 */
#include "ui/shell/bars/SettingsButton.h"

#include "engine/widgets/Button.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI {

void SettingsButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [] {
        PlayMenuSound();
        Popup::PopupManager::Instance().CreateSettingsPopup();
    });
}

} // namespace UI

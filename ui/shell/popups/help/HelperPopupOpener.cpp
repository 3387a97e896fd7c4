/*
 * Opens the level help or, for the other enum value, the energy help when its button is clicked;
 * the choice is read at the click, not at creation.
 */
#include "ui/shell/popups/help/HelperPopupOpener.h"

#include "engine/widgets/Button.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Popup {

void HelperPopupOpener::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        if (popupToOpen == PopupToOpen::Level)
            PopupManager::Instance().CreateLvlHelpPopup();
        else
            PopupManager::Instance().CreateEnergyHelpPopup();
    });
}

} // namespace UI::Popup

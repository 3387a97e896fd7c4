/*
 * Fills and positions the common popup frame. The title is rendered on the first frame, so a later
 * change to it needs another Render.
 */
#include "ui/shell/popups/frame/DefaultPopup.h"

#include "engine/widgets/Label.h"
#include "ui/localization/LocalizedText.h"

namespace UI::Popup {

void DefaultPopup::Render() {
    auto* titleText = Find<LocalizedText>("PopupTitle");
    titleText->SetKey(title);
    titleText->Render();
}

void DefaultPopup::Place(const Placement& placement) {
    // Replaces the whole placement: {.height = 1250} also sets top and bottom back to -1. The
    // signal makes QML bindings read the three values again.
    _placement = placement;
    emit placed();
}

void DefaultPopup::disableCloseButtons() {
    Engine::Destroy(TryFind("CloseButton"));
    Engine::Destroy(TryFind("BottomButtons/CloseButton"));
}

Engine::Button* DefaultPopup::addButton(const QString& label) {
    auto* button = Engine::Instantiate<Engine::Button>(_buttonPrefab, Find("BottomButtons"));
    Engine::Find<Engine::Label>(button, "tmpLabel")->SetText(label);
    return button;
}

} // namespace UI::Popup

/*
 * Turns a click into a request for the bound page. The selected state follows the page shown, not
 * the click, so an ignored request leaves it as it was.
 */
#include "ui/shell/screens/TabButton.h"

#include "engine/widgets/Button.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI {

void TabButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &TabButton::OnClick);
    SubScreen::OnSubScreenShow.Subscribe(this, &TabButton::OnSubScreenShow);
}

void TabButton::OnClick() {
    PlayMenuSound();
    OnTabClicked.Raise(boundSubScreen);
}

void TabButton::OnSubScreenShow(SubScreen* shown) {
    _selected = shown == boundSubScreen;
    emit selectedChanged();
}

} // namespace UI

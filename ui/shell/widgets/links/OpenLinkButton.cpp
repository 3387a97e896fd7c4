/*
 * Subscribes to its button on creation; Link is read at the click, so a later change to it counts.
 */
#include "ui/shell/widgets/links/OpenLinkButton.h"

#include "engine/widgets/Button.h"
#include "platform/device/BrowserService.h"

namespace UI {

void OpenLinkButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, &OpenLinkButton::OpenOnClick);
}

void OpenLinkButton::OpenOnClick() const {
    Platform::Browser().Open(Link);
}

} // namespace UI

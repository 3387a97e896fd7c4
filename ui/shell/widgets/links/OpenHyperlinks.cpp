/*
 * Subscribes to its label's link clicks on creation and hands the clicked address to the browser
 * service.
 */
#include "ui/shell/widgets/links/OpenHyperlinks.h"

#include "engine/widgets/Label.h"
#include "platform/device/BrowserService.h"

namespace UI {

void OpenHyperlinks::Created() {
    Find<Engine::Label>()->OnLinkClicked.Subscribe(this, [](const QString& address) {
        Engine::Log::Info("click");
        Platform::Browser().Open(address);
    });
}

} // namespace UI

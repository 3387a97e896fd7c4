/*
 * Takes the targets of the two link buttons from the configuration at creation, and lets a tap on
 * the optional third copy the store's address and show a notice.
 */
#include "ui/match/hub/FBbuttons.h"

#include "config/Deployment.h"
#include "config/GameConfig.h"
#include "engine/widgets/Button.h"
#include "platform/device/ClipboardService.h"
#include "ui/shell/popups/PopupManager.h"
#include "ui/shell/widgets/links/OpenLinkButton.h"

namespace UI::Match {

void FBbuttons::Created() {
    Find<OpenLinkButton>("Group")->Link = Config::GameConfig::Current().CommunityGroupLink;
    Find<OpenLinkButton>("Chat")->Link = Config::Deployment::CommunityChatInvite();
    if (auto* link = TryFind<Engine::Button>("Link")) {
        link->OnClick.Subscribe(this, [] {
            // Read at the tap, so the copy follows the configuration current then, not the one at
            // creation.
            Platform::Clipboard().SetText(Config::GameConfig::Current().PlayStoreUrl);
            Engine::FindOfType<Popup::PopupManager>()->ShowCopyInfo();
        });
    }
}

} // namespace UI::Match

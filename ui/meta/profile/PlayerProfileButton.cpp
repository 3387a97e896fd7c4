/*
 * Turns a click into the choice of the player last given to Render. Clicked is static and carries
 * no ID, so a listener hears every such button and must look up the player in StateManager.
 */
#include "ui/meta/profile/PlayerProfileButton.h"

#include "engine/widgets/PointerArea.h"
#include "network/StateManager.h"

namespace UI::Meta {

void PlayerProfileButton::Created() {
    Find<Engine::PointerArea>()->OnClick.Subscribe(this, &PlayerProfileButton::OpenProfile);
}

void PlayerProfileButton::OpenProfile() {
    if (_userId.isEmpty())
        return Engine::Log::Warning("Can't display player profile, no user id set");
    // Must come before the event, whose listeners rely on the selection.
    Network::StateManager::Instance().PlayerSelected(_userId);
    Clicked.Raise();
}

} // namespace UI::Meta

/*
 * Reports a tapped floor to the state manager before raising the event; the id is read at the tap,
 * so rows can change it.
 */
#include "ui/match/floorlist/InningButton.h"

#include "engine/widgets/Button.h"
#include "network/StateManager.h"
#include "ui/shell/widgets/MenuSound.h"

namespace UI::Match {

void InningButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        Network::StateManager::Instance().InningSelected(inningId);
        OnInningClicked.Raise(boundSubScreen, inningId);
        PlayMenuSound();
    });
}

} // namespace UI::Match

/*
 * Passes a tap on to the state manager and then to the listeners; the fields are read at the tap,
 * so they can be set after creation.
 */
#include "ui/match/hub/MatchButton.h"

#include "engine/widgets/Button.h"
#include "network/StateManager.h"

namespace UI::Match {

void MatchButton::Created() {
    Find<Engine::Button>()->OnClick.Subscribe(this, [this] {
        if (!clickable)
            return;
        Network::StateManager::Instance().MatchSelected(matchId);
        OnMatchClicked.Raise(boundSubScreen);
    });
}

} // namespace UI::Match

/*
 * Reads from the game settings whether the free live spin is enabled.
 */
#include "ui/match/hub/TopButtonsEventsSystem.h"

#include "network/StateManager.h"

namespace UI::Match {

bool TopButtonsEventsSystem::IsFreeSpinEnabled() {
    return Network::StateManager::Instance().GetGameSettings().events().values().freelivespin().isenabled();
}

} // namespace UI::Match

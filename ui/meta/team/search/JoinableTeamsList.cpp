/*
 * Replaces all cards whenever StateManager announces loaded teams, then scrolls back to the top.
 */
#include "ui/meta/team/search/JoinableTeamsList.h"

#include "engine/widgets/ScrollView.h"
#include "network/StateManager.h"
#include "ui/meta/team/search/JoinableTeam.h"

namespace UI::Meta {

void JoinableTeamsList::Created() {
    Network::StateManager::OnJoinableTeamsLoaded.Subscribe(this, &JoinableTeamsList::RenderTeams);
}

void JoinableTeamsList::RenderTeams(const std::vector<Proto::Team::GetTeamResponse>& teams) {
    Engine::DestroyChildren(Item());
    for (const auto& team : teams) {
        auto* card = Engine::Instantiate<JoinableTeam>(_cardTemplate, Item());
        card->team = team;
        // Compares addresses, which works only because the loop takes each team by reference. An
        // empty list never gets here, so front() has an element.
        card->isFirst = &team == &teams.front();
        card->Render();
    }
    Engine::FindInParents<Engine::ScrollView>(Item())->ScrollToTop();
    emit rendered();
}

} // namespace UI::Meta

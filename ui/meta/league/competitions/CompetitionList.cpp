/*
 * Refreshes the four tabs whenever a screen held by the league screen is shown. The league tab
 * gets its position at once, while each cup tab is either marked as not qualified or given a
 * lookup to run on a worker.
 */
#include "ui/meta/league/competitions/CompetitionList.h"

#include "network/StateManager.h"
#include "ui/shell/navigation/ScreenSwitcher.h"

namespace UI::Meta {
namespace {

using Network::StateManager;

void RenderCup(CompetitionTab& tab, const std::string& groupId, Network::NextMatch (StateManager::*findNextMatch)()) {
    // An empty group id means that the team does not play in that cup, so no worker is started.
    if (groupId.empty())
        return tab.RenderCupNotQualified();
    // The state outlives every worker.
    tab.LoadAsyncAndDoRenderSync(std::bind_front(findNextMatch, &StateManager::Instance()));
}

} // namespace

void CompetitionList::Created() {
    Screen::OnScreenShow.Subscribe(this, &CompetitionList::OnScreenShow);
}

void CompetitionList::OnScreenShow(Screen* shown) {
    const Network::TeamPtr team = StateManager::Instance().GetPlayerTeam();
    if (!team || !Engine::FindOfType<ScreenSwitcher>()->leagueScreen->Holds(shown))
        return;
    _leagueTab->Render(team->position());
    RenderCup(*_worldTab, team->currentworldcupgroupid(), &StateManager::GetNextWCMatch);
    RenderCup(*_leagueCupTab, team->currentleaguecupgroupid(), &StateManager::GetNextLCMatch);
    RenderCup(*_superCupTab, team->currentsupercupgroupid(), &StateManager::GetNextSCMatch);
}

} // namespace UI::Meta

/*
 * Sends the field's text to StateManager, whether the button is clicked or the field submitted.
 */
#include "ui/meta/team/search/SearchBar.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "network/StateManager.h"

namespace UI::Meta {

void SearchBar::Created() {
    Find<Engine::Button>("SearchTeamButton")->OnClick.Subscribe(this, &SearchBar::SearchTeam);
    Find<Engine::InputField>("SearchTeamField")->OnSubmit.Subscribe(this, &SearchBar::SearchTeam);
}

void SearchBar::SearchTeam() {
    // Read at the time of the search and passed on as it is, even when empty.
    const QString query = Find<Engine::InputField>("SearchTeamField")->Text();
    Engine::Log::Info("Searching for string {0}", query);
    Network::StateManager::Instance().SearchTeam(query);
}

} // namespace UI::Meta

/*
 * Fills the table with a row for each player that Roster::BeginTable returns for the stored team.
 * The informative mode hides the online parts of the header and tells the rows to leave out
 * theirs, so both must follow the same flag. A click on a profile button closes the popups when
 * the signed-in player has a team.
 */
#include "ui/meta/team/roster/OtherTeamTable.h"

#include "network/StateManager.h"
#include "ui/meta/profile/PlayerProfileButton.h"
#include "ui/meta/team/roster/OtherTeamTableRow.h"
#include "ui/meta/team/roster/Roster.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta {

void OtherTeamTable::Created() {
    // The profile opens behind the popup, and only for a player who has a team.
    PlayerProfileButton::Clicked.Subscribe(this, [] {
        if (Network::StateManager::Instance().SignedInPlayerHasTeam())
            Popup::PopupManager::Instance().CloseAllPopups();
    });
}

void OtherTeamTable::Render(bool informative) {
    const std::string myId = Network::StateManager::Instance().GetUserProfile()->userid();
    const bool isCaptainViewing = Roster::IsCaptain(_teamToRender, myId);
    for (const char* part : {"Online/Image", "Online/Text (TMP)", "Player/Divider"})
        Engine::SetActive(Engine::Find(_teamTableHeader, part), !informative);

    int position = 0;
    for (const auto& player : Roster::BeginTable(_teamToRender, _teamTableContent)) {
        auto* row = Engine::Instantiate<OtherTeamTableRow>(_rowTemplate, _teamTableContent);
        // A row's fields have to be set before its Render. Positions count from 1 in the order
        // BeginTable gives.
        row->player = player;
        row->position = ++position;
        row->isMe = player.userid() == myId;
        row->isCaptainViewingThis = isCaptainViewing;
        row->showsOnlineState = !informative;
        row->Render();
    }
}

} // namespace UI::Meta

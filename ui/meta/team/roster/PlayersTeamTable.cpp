#include "ui/meta/team/roster/PlayersTeamTable.h"

#include "ui/meta/team/panel/TeamPanel.h"
#include "ui/meta/team/roster/Roster.h"

namespace UI::Meta {

using Network::StateManager;

void PlayersTeamTable::Created() {
    TeamPanel::PromotionStarted.Subscribe(this, &PlayersTeamTable::PromotionStateChange);
}

void PlayersTeamTable::Render() {
    Render(UserProfile && UserProfile->captain() ? ViewType::Captain : ViewType::Player);
}

void PlayersTeamTable::Render(ViewType view) {
    if (!TeamToRender || !UserProfile)
        return Engine::DestroyChildren(Item());
    int position = 0;
    for (const auto& player : Roster::BeginTable(*TeamToRender, Item())) {
        auto* row = Engine::Instantiate<PlayersTeamTableRow>(_rowTemplate, Item());
        row->SetData({.Player = player, .Position = ++position, .IsMe = player.userid() == UserProfile->userid()});
        row->Render(view);
    }
}

void PlayersTeamTable::PromotionStateChange(bool open) {
    // Somebody may have been kicked since the page was opened.
    TeamToRender = StateManager::Instance().GetPlayerTeam();
    if (open)
        Render(ViewType::CaptainPromotion);
    else
        Render();
}

void PlayersTeamTable::Promote(const QString& userId) {
    const auto endPromotion = Engine::Bind(this, [this] {
        UserProfile = StateManager::Instance().GetUserProfile();
        TeamPanel::PromotionStarted.Raise(false);
    });
    StateManager::Instance().SetCaptain(userId,
                                        [endPromotion] { StateManager::Instance().FetchUserAsync(endPromotion); });
}

} // namespace UI::Meta

#include "ui/meta/team/roster/PlayersTeamTable.h"

#include "ui/meta/team/panel/TeamPanel.h"
#include "ui/meta/team/roster/Roster.h"

#include "engine/widgets/ScrollView.h"

namespace UI::Meta {

using Network::StateManager;

void PlayersTeamTable::Created() {
    TeamPanel::PromotionStarted.Subscribe(this, &PlayersTeamTable::PromotionStateChange);
}

void PlayersTeamTable::Render() {
    Render(UserProfile && UserProfile->captain() ? ViewType::Captain : ViewType::Player);
}

void PlayersTeamTable::Render(ViewType view) {
    _remainingRows.Stop();
    if (!TeamToRender || !UserProfile)
        return Engine::DestroyChildren(Item());
    Engine::Log::Info("Rendering table for team {0}", TeamToRender->name());
    std::vector<Proto::Team::TeamPlayer> players = Roster::SortedPlayers(*TeamToRender);
    const QList<QQuickItem*> standing = StandingRows();
    const int count = static_cast<int>(players.size());
    int made = 0;
    for (; made < count && made < standing.size(); ++made)
        RenderRow(standing[made], players[made], made + 1, view);
    for (int extra = made; extra < standing.size(); ++extra)
        Engine::Destroy(standing[extra]);
    for (; made < count && made < RowsInView(); ++made)
        MakeRow(players[made], made + 1, view);
    if (made < count)
        _remainingRows = StartRoutine(MakeRemainingRows(std::move(players), made, view));
}

QList<QQuickItem*> PlayersTeamTable::StandingRows() const {
    QList<QQuickItem*> rows = Item()->childItems();
    rows.removeIf([](const QQuickItem* row) { return Engine::IsBeingDestroyed(row); });
    return rows;
}

void PlayersTeamTable::RenderRow(QQuickItem* item, const Proto::Team::TeamPlayer& player, int position, ViewType view) {
    auto* row = Engine::Find<PlayersTeamTableRow>(item);
    row->SetData({.Player = player, .Position = position, .IsMe = player.userid() == UserProfile->userid()});
    row->Render(view);
    // A row hidden for a kick stands again once the roster has been fetched anew.
    Engine::SetActive(item, true);
}

PlayersTeamTableRow* PlayersTeamTable::MakeRow(const Proto::Team::TeamPlayer& player, int position, ViewType view) {
    auto* row = Engine::Instantiate<PlayersTeamTableRow>(_rowTemplate, Item());
    row->SetData({.Player = player, .Position = position, .IsMe = player.userid() == UserProfile->userid()});
    row->Render(view);
    _rowPitch = std::max(1.0, row->Item()->height() + Item()->property("spacing").toDouble());
    return row;
}

int PlayersTeamTable::RowsInView() const {
    const auto* view = Engine::FindInParents<Engine::ScrollView>(Item());
    const double viewport = view && view->Viewport() ? view->Viewport()->height() : 0;
    const double scrolled = std::max(0.0, -Item()->y());
    return static_cast<int>(std::ceil((viewport + scrolled) / _rowPitch));
}

Engine::Routine PlayersTeamTable::MakeRemainingRows(std::vector<Proto::Team::TeamPlayer> players, int from,
                                                    ViewType view) {
    for (int next = from; next < std::ssize(players);) {
        co_await Engine::NextFrame();
        for (const int end = std::min<int>(next + ROWS_PER_FRAME, std::ssize(players)); next < end; ++next)
            MakeRow(players[next], next + 1, view);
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

/*
 * Draws the own team's roster by reusing the rows that stand. A render fills those in first,
 * destroys the surplus, and leaves the missing ones to a routine that _remainingRows tracks. The
 * first frame renders from cached state, and the promotion event reads the team again and switches
 * the view. Every render works from TeamToRender and UserProfile, and empties the table when
 * either is null.
 */
#include "ui/meta/team/roster/PlayersTeamTable.h"

#include "ui/meta/team/panel/TeamPanel.h"
#include "ui/meta/team/roster/Roster.h"

#include "engine/widgets/RasterItem.h"
#include "engine/widgets/ScrollView.h"
#include "ui/kit/lists/RowsInTurn.h"
#include "ui/shell/screens/SubScreen.h"

namespace UI::Meta {

using Network::StateManager;

void PlayersTeamTable::Created() {
    TeamPanel::PromotionStarted.Subscribe(this, &PlayersTeamTable::PromotionStateChange);
}

void PlayersTeamTable::FirstFrame() {
    // Ahead of the page, from what is cached: a profile still missing is no reason to block the frame.
    if (!StandingRows().isEmpty() || _remainingRows.IsRunning())
        return;
    TeamToRender = StateManager::Instance().GetPlayerTeam();
    UserProfile = StateManager::Instance().CachedUserProfile();
    Render(UserProfile && UserProfile->captain() ? ViewType::Captain : ViewType::Player, false);
    // Started after Render, because the routine waits on _remainingRows, which Render sets. With
    // no rows left to make, the wait ends at once.
    StartRoutine(PaintPageAhead());
}

Engine::Routine PlayersTeamTable::PaintPageAhead() {
    // A page is painted ahead as it stands when its turn comes, so its rows are made first.
    while (_remainingRows.IsRunning())
        co_await Engine::NextFrame();
    if (auto* panel = Engine::TryFindOfType<TeamPanel>())
        Engine::RasterItem::PaintAhead(panel->Item());
    if (auto* page = Engine::FindInParents<SubScreen>(Item()))
        Engine::RasterItem::PaintAhead(page->Item());
}

void PlayersTeamTable::Render() {
    Render(UserProfile && UserProfile->captain() ? ViewType::Captain : ViewType::Player);
}

void PlayersTeamTable::Render(ViewType view) {
    Render(view, true);
}

void PlayersTeamTable::Render(ViewType view, bool shown) {
    // Stopped before the standing rows are counted: the routine of an earlier render would go on
    // adding rows from its own, older list of players.
    _remainingRows.Stop();
    if (!TeamToRender || !UserProfile)
        return Engine::DestroyChildren(Item());
    Engine::Log::Info("Rendering table for team {0}", TeamToRender->name());
    std::vector<Proto::Team::TeamPlayer> players = Roster::SortedPlayers(*TeamToRender);
    const QList<QQuickItem*> standing = StandingRows();
    const int count = static_cast<int>(players.size());
    const double spacing = Item()->property("spacing").toDouble();
    int made = 0;
    double filled = 0;
    for (; made < count && made < standing.size(); ++made) {
        RenderRow(Engine::Find<PlayersTeamTableRow>(standing[made]), players[made], made + 1, view);
        // A row hidden for a kick stands again once the roster has been fetched anew.
        Engine::SetActive(standing[made], true);
        filled += standing[made]->height() + spacing;
    }
    for (int extra = made; extra < standing.size(); ++extra)
        Engine::Destroy(standing[extra]);
    if (made == count)
        return;
    const auto* list = Engine::FindInParents<Engine::ScrollView>(Item());
    const double viewport = list && list->Viewport() ? list->Viewport()->height() : 0;
    const double scrolled = std::max(0.0, -Item()->y());
    // The view is the height still to be filled: a viewport of 600 scrolled by 120, with 500
    // already filled, leaves 220. Rows that reach past the viewport would make it negative, hence
    // the lower bound of 0.
    const RowsInTurn plan{.count = count - made,
                          .view = shown ? std::max(0.0, viewport + scrolled - filled) : 0,
                          .spacing = spacing,
                          .perFrame = ROWS_PER_FRAME};
    // The index counts the missing rows only: with 4 rows standing, index 0 is players[4] at
    // position 5. The lambda owns the list, since it still runs after this method has returned.
    const auto makeRow = [this, players = std::move(players), made, view](int index) {
        auto* row = Engine::Instantiate<PlayersTeamTableRow>(_rowTemplate, Item());
        RenderRow(row, players[made + index], made + index + 1, view);
        return row->Item()->height();
    };
    _remainingRows = StartRoutine(MakeRowsInTurn(plan, makeRow));
}

QList<QQuickItem*> PlayersTeamTable::StandingRows() const {
    QList<QQuickItem*> rows = Item()->childItems();
    // A row about to be destroyed can still be among the children; filled in as a standing row, it
    // would take its player away with it.
    rows.removeIf([](const QQuickItem* row) { return Engine::IsBeingDestroyed(row); });
    return rows;
}

void PlayersTeamTable::RenderRow(PlayersTeamTableRow* row, const Proto::Team::TeamPlayer& player, int position,
                                 ViewType view) const {
    // Reads UserProfile unchecked. Render tests it beforehand, and it has to stay set while rows
    // are still being made in later frames.
    row->SetData({.Player = player, .Position = position, .IsMe = player.userid() == UserProfile->userid()});
    row->Render(view);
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
        // The profile is replaced before the event is raised, because the render that ends the
        // promotion picks the view from it: a captain who has handed over lands in the player's
        // view.
        UserProfile = StateManager::Instance().GetUserProfile();
        TeamPanel::PromotionStarted.Raise(false);
    });
    StateManager::Instance().SetCaptain(userId,
                                        [endPromotion] { StateManager::Instance().FetchUserAsync(endPromotion); });
}

} // namespace UI::Meta

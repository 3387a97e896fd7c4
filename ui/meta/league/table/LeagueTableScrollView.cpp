/*
 * Rebuilds the table's rows from the stored group: the old rows are destroyed, then each team gets
 * a new row in the order of the response, since nothing is sorted here. The game settings and the
 * player's team ID from StateManager decide which rows are marked as advancing or as the own team.
 */
#include "ui/meta/league/table/LeagueTableScrollView.h"

#include "engine/Text.h"
#include "engine/widgets/ScrollView.h"
#include "network/StateManager.h"
#include "ui/meta/league/table/TableLeague.h"

namespace UI::Meta {

using Engine::ToQt;

void LeagueTableScrollView::Render() {
    QQuickItem* content = Find<Engine::ScrollView>()->Content();
    // childItems() returns a list by value, so destroying children does not disturb the loop.
    for (QQuickItem* child : content->childItems()) {
        if (child->objectName() != u"TableHeader")
            Engine::Destroy(child);
    }

    const auto& state = Network::StateManager::Instance();
    const int advancingPlaces = state.GetGameSettings().oneleague().worldcup();
    int position = 0;
    for (const auto& team : _teamToRender.table()) {
        auto* row = Engine::Instantiate<TableLeague>(_topPlacesTemplate, content);
        row->Position = ++position;
        // Position counts from 1: with 2 advancing places, rows 1 and 2 are marked and row 3 is
        // not.
        row->Advancing = position <= advancingPlaces;
        row->Team = ToQt(team.name());
        // Widened before the addition, so the sum of two ints cannot overflow.
        row->MP = qint64{team.wins()} + team.loses();
        row->W = team.wins();
        row->L = team.loses();
        row->Score = QString::number(team.scorefor()) + '-' + QString::number(team.scoreallowed());
        row->Win = team.points();
        row->LogoUrl = ToQt(team.logourl());
        row->Flag = ToQt(team.region());
        row->TeamID = ToQt(team.teamid());
        row->isDark = position % 2 == 1;
        row->isMyTeam = row->TeamID == state.GetPlayerTeamID();
        row->Render();
    }
}

} // namespace UI::Meta

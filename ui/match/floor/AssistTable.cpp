/*
 * Ranks a side's assisting players by power and lists those left over from the pitch in up to four
 * rows. The caller sorts once with ParseTeamListToTeam and passes the result on together with the
 * number already placed.
 */
#include "ui/match/floor/AssistTable.h"

#include "engine/widgets/Label.h"
#include "ui/match/pitch/PlaygroundPlayersMovement.h"

namespace UI::Match {
namespace {

constexpr int kRows = 4;
constexpr double kFootHeight = 5;

} // namespace

void AssistTable::Created() {
    for (int number = 1; number <= kRows; ++number) {
        QQuickItem* row = Find(QStringLiteral("Player%1").arg(number));
        _rows.emplace_back(row, Engine::Find<Engine::Label>(row, "Power/Text"));
    }
}

AssistTable::SortedTeam AssistTable::ParseTeamListToTeam(const TeamList& teamList) {
    SortedTeam team(teamList.pointer_begin(), teamList.pointer_end());
    // The stable sort keeps players of equal power in message order, so they do not swap rows
    // between renders of the same list.
    std::ranges::stable_sort(team, std::greater(), &Proto::Match::FloorPlayerState::power);
    return team;
}

void AssistTable::SetAssistTable(const SortedTeam& team, std::size_t passPlayers) {
    // passPlayers must not exceed the team's size, or the unsigned subtraction wraps round. Six
    // players with one on the pitch leave five, of which four are listed.
    const std::size_t listed = std::min(team.size() - passPlayers, _rows.size());
    Engine::SetActive(Item(), PlaygroundPlayersMovement::ShowAsistTable && listed > 0);
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        Engine::SetActive(_rows[row].NameItem(), row < listed);
        if (row < listed)
            _rows[row].Show(*team[passPlayers + row]);
    }
    // Two listed players give 2 * 75 + 5 = 155.
    Item()->setHeight(static_cast<double>(listed) * AssistTableLineHeigth + kFootHeight);
}

} // namespace UI::Match

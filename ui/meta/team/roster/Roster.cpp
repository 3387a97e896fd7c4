/*
 * Serves both rosters with the order of players, the time since a sign-in, and the questions
 * before leaving or kicking. A confirmed kick hands StateManager the player's id and two
 * callbacks, one to hide the row and one to show it again; both also renumber the rows beside it.
 * The functions keep no state of their own.
 */
#include "ui/meta/team/roster/Roster.h"

#include "engine/time/WallClock.h"
#include "network/StateManager.h"
#include "ui/localization/Terms.h"
#include "ui/localization/format/Times.h"
#include "ui/meta/team/roster/OtherTeamTableRow.h"
#include "ui/meta/team/roster/PlayersTeamTableRow.h"
#include "ui/shell/popups/PopupManager.h"

namespace UI::Meta::Roster {

using Engine::ToQt;
using Network::StateManager;
using Proto::Team::TeamPlayer;

bool ComparePlayers(const TeamPlayer& first, const TeamPlayer& second) {
    if (first.level() != second.level())
        return first.level() > second.level();
    // Capitals have lower code units than small letters, so "Zed" stands before "amy" at the same
    // level.
    return ToQt(first.username()) < ToQt(second.username());
}

std::vector<TeamPlayer> SortedPlayers(const Proto::Team::GetTeamResponse& team) {
    std::vector players(team.players().begin(), team.players().end());
    // A stable sort keeps players equal in level and name in the order of the team's list.
    std::ranges::stable_sort(players, ComparePlayers);
    return players;
}

std::vector<TeamPlayer> BeginTable(const Proto::Team::GetTeamResponse& team, QQuickItem* content) {
    Engine::Log::Info("Rendering table for team {0}", team.name());
    Engine::DestroyChildren(content);
    return SortedPlayers(team);
}

bool IsCaptain(const Proto::Team::GetTeamResponse& team, const std::string& userId) {
    return std::ranges::any_of(team.players(),
                               [&](const TeamPlayer& player) { return player.captain() && player.userid() == userId; });
}

std::optional<std::chrono::minutes> Absence(const TeamPlayer& player) {
    const auto lastLogin = Times::Parse(player.lastlogin());
    if (!lastLogin)
        return std::nullopt;
    // The server's clock may be ahead of the device's.
    const std::chrono::seconds away(std::max<qint64>(0, lastLogin->secsTo(Engine::WallClock::Now())));
    // Rounds down, so 119 seconds count as 1 minute.
    return std::chrono::floor<std::chrono::minutes>(away);
}

QString AbsenceText(std::chrono::minutes absence) {
    using namespace std::chrono;
    // Each unit takes over at its first whole one: 60 minutes read "1h", 1439 read "23h" and 1440
    // read "1D".
    if (absence < hours(1))
        return Format("{0}m", absence.count());
    if (absence < days(1))
        return Format("{0}h", floor<hours>(absence).count());
    return Format("{0}D", floor<days>(absence).count());
}

void LeaveTeam() {
    Popup::PopupManager::Instance().QuestionPopup(Term("misc.popups.question.leaveTeam"),
                                                  [] { StateManager::Instance().LeaveMyTeam(); });
}

namespace {

/// Numbers the rows that stand beside `row` from 1 again, once it has gone or come back.
void CloseRanks(QQuickItem* row) {
    // Hidden rows take no number: with the second of four hidden, the others read 1, 2, 3, and
    // once it is back they read 1 to 4.
    int position = 0;
    for (QQuickItem* sibling : row->parentItem()->childItems()) {
        if (!Engine::IsActiveSelf(sibling) || Engine::IsBeingDestroyed(sibling))
            continue;
        // Either kind of row may stand here, since both tables kick through KickPlayer. A child of
        // neither kind is passed over without a number.
        if (auto* own = Engine::TryFind<PlayersTeamTableRow>(sibling, {})) {
            own->Renumber(++position);
        } else if (auto* other = Engine::TryFind<OtherTeamTableRow>(sibling, {})) {
            other->position = ++position;
            other->Render();
        }
    }
}

void ShowRow(QQuickItem* row, bool shown) {
    // The row changes first, because the numbering goes by which rows are active.
    Engine::SetActive(row, shown);
    CloseRanks(row);
}

} // namespace

void KickPlayer(const TeamPlayer& player, QQuickItem* row) {
    // The id is copied out, because the answer comes after this function has returned, when
    // `player` may no longer hold the same data.
    const auto kick = [userId = ToQt(player.userid()), hide = Engine::Bind(row, [row] { ShowRow(row, false); }),
                       restore = Engine::Bind(row, [row] { ShowRow(row, true); })] {
        StateManager::Instance().KickPlayerFromTeam(userId, hide, restore);
    };
    Popup::PopupManager::Instance().QuestionPopup(
        Format("Do you really want to kick {0} from your team?", player.username()), kick);
}

} // namespace UI::Meta::Roster

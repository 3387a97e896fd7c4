/*
 * Scales the time since kick-off to a 90-minute match, whatever real span its floors cover, and
 * passes the result to the shared clock.
 */
#include "ui/match/board/TirnScoreBoard.h"

#include "engine/time/WallClock.h"
#include "ui/localization/format/TextFormat.h"
#include "ui/localization/format/Times.h"

namespace UI::Match {

void TirnScoreBoard::RenderProgress(const MatchState& match) {
    const auto status = match.status();
    ShowStatus(match, status);
    Engine::SetActive(_scoreNumbers, status == Proto::Match::LIVE || status == Proto::Match::FINISHED);
    if (status == Proto::Match::LIVE)
        WriteMinutes(match, MinutesPlayed(match));
}

std::optional<QString> TirnScoreBoard::MinutesPlayed(const MatchState& match) const {
    constexpr double kMatchMinutes = 90;
    const auto start = Times::Parse(match.matchtime());
    if (!start)
        return std::nullopt;

    // The latest end sets the length, so the order of the floors does not matter. It stays zero if
    // no floor ends after kick-off, and the early return then avoids a division by zero.
    qint64 length = 0;
    for (const Floor& floor : _floors) {
        if (floor.times)
            length = std::max(length, start->msecsTo(floor.times->end));
    }
    if (length == 0)
        return std::nullopt;
    // Twenty minutes into a length of sixty gives 20 / 60 * 90, shown as 30'.
    const double share = double(start->msecsTo(Engine::WallClock::Now())) / double(length);
    return Format("{0}'", qRound64(share * kMatchMinutes));
}

} // namespace UI::Match

#pragma once

#include <QString>

namespace UI::Popup {

/// What the victory popup shows. The amounts are the plain ones, also when `doubled`.
struct MatchResult {
    QString homeTeamName;
    QString awayTeamName;
    int homeScore = 0;
    int awayScore = 0;
    QString homeRegion;
    QString awayRegion;
    int energy = 0;
    int gems = 0;
    int bricks = 0;
    int brickBonus = 0;
    bool doubled = false;
    bool myTeamIsHome = false;

    /// A draw is none.
    bool IsVictory() const { return myTeamIsHome ? homeScore > awayScore : awayScore > homeScore; }
};

} // namespace UI::Popup

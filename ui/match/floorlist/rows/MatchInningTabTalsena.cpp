/*
 * Lets the base draw the row, then gives a finished floor with unequal powers the won or lost
 * background.
 */
#include "ui/match/floorlist/rows/MatchInningTabTalsena.h"

namespace UI::Match {

void MatchInningTabTalsena::Render() {
    MatchInningTab::Render();
    if (_isActive || floor->homepower() == floor->awaypower())
        return;
    const bool homeWasStronger = floor->homepower() > floor->awaypower();
    // With the own team away and powers of 3 to 5, both sides are false, which gives sprWon.
    SetBackground(homeWasStronger == _myTeamIsHome ? sprWon : sprLost);
}

} // namespace UI::Match

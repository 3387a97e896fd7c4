/*
 * Puts the light or dark grass on the row, by its parity, whenever it is opened or closed, after
 * the base class has run. Mirroring swaps the scorer, ball and power sprites on top of what the
 * base mirrors.
 */
#include "ui/match/floorlist/rows/MatchInningTabTirn.h"

#include "engine/widgets/Picture.h"

namespace UI::Match {

void MatchInningTabTirn::SetInningUIActive(bool open) {
    MatchInningTab::SetInningUIActive(open);
    SetBackground(_isEven ? sprActiveLight : sprActiveDark);
}

void MatchInningTabTirn::MirrorColours() {
    MatchInningTab::MirrorColours();
    SwapSprites(_PlayerScored);
    SwapSprites({Find<Engine::Picture>("PlayerScoredHome/Ball"), Find<Engine::Picture>("PlayerScoredAway/Ball")});
    SwapSprites(imgPowerIcon);
}

} // namespace UI::Match

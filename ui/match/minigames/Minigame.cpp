/*
 * Opens and closes a minigame together with the dim over the spin, and afterwards sets the spin
 * going again.
 */
#include "ui/match/minigames/Minigame.h"

#include "ui/match/floor/InningInfoTab.h"
#include "ui/match/spin/CardAnimator.h"

namespace UI::Match {

void Minigame::SetOpen(bool open) {
    Engine::SetActive(Item(), open);
    Engine::SetActive(SpinningUi("Dim"), open);
    Engine::FindOfType<InningInfoTab>()->SetActiveAsistHideButton(!open);
}

void Minigame::ResumeSpinning() {
    constexpr double kHalfTurnSeconds = 0.2;
    constexpr double kPauseSeconds = 0.1;
    constexpr double kPauses = 2.5;
    Engine::FindOfType<CardAnimator>()->finishAnimation(kHalfTurnSeconds, kPauseSeconds, kPauses, 0);
    Engine::FindOfType<InningInfoTab>()->ResumeSpinning();
}

// Climbs to the parent because "SpinningUI" is a sibling of the minigame, not a child of it.
QQuickItem* Minigame::SpinningUi(const QString& path) const {
    return Engine::Find(Item()->parentItem(), "SpinningUI/" + path);
}

} // namespace UI::Match
